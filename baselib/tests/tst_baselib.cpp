// SPDX-License-Identifier: MIT
#include "BaseLib.h"
#include "Errors.h"
#include "NumberedTexts.h"
#include "Particle.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FakePanels : public TStatusPanels
{
public:
    explicit FakePanels(int count) : texts(count) {}
    int panelCount() const override { return int(texts.size()); }
    void setPanelText(int panelIndex, const QString &text) override { texts[panelIndex] = text; }
    QStringList texts;
};

} // namespace

class TestBaseLib : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitText_data();
    void splitText();
    void splitTextReplacesEarlierPieces();
    void splitTextManyPieces();
    void splitTextHostileText();
    void setStatusText();
    void particle_data();
    void particle();
    void numberedTexts();
};

void TestBaseLib::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QString() << QChar(u',') << QStringList{QString()};
    QTest::newRow("no delimiter") << u"ALL"_s << QChar(u',') << QStringList{u"ALL"_s};
    QTest::newRow("size list") << u"4,5,6,7,8"_s << QChar(u',')
                               << QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};
    QTest::newRow("two sizes") << u"4,5"_s << QChar(u',') << QStringList{u"4"_s, u"5"_s};
    QTest::newRow("entry with empty line")
        << u"179|"_s << QChar(u'|') << QStringList{u"179"_s, QString()};
    QTest::newRow("talk cell") << u"179|^182|^173|"_s << QChar(u'^')
                               << QStringList{u"179|"_s, u"182|"_s, u"173|"_s};
    QTest::newRow("only the delimiter") << u"^"_s << QChar(u'^') << QStringList{QString(), QString()};
    QTest::newRow("leading delimiter") << u"^a"_s << QChar(u'^') << QStringList{QString(), u"a"_s};
    QTest::newRow("adjacent delimiters")
        << u"a^^b"_s << QChar(u'^') << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("nothing trimmed") << u" 가 나 ,B c "_s << QChar(u',')
                                     << QStringList{u" 가 나 "_s, u"B c "_s};
}

void TestBaseLib::splitText()
{
    QFETCH(QString, text);
    QFETCH(QChar, delimiter);
    QFETCH(QStringList, expected);

    TStringArray pieces;
    const int count = SplitText(text, delimiter, pieces);
    QCOMPARE(count, expected.size());
    QCOMPARE(pieces, expected);
    QCOMPARE(pieces.join(delimiter), text);
}

void TestBaseLib::splitTextReplacesEarlierPieces()
{
    TStringArray pieces{u"old1"_s, u"old2"_s, u"old3"_s, u"old4"_s};
    QCOMPARE(SplitText(u"a,b", u',', pieces), 2);
    QCOMPARE(pieces, (QStringList{u"a"_s, u"b"_s}));
}

void TestBaseLib::splitTextManyPieces()
{
    // Counts around the growth steps of the piece array must lose nothing and leave no spare
    // entries behind.
    for (int n : {9, 10, 11, 19, 20, 21, 1000}) {
        QStringList expected;
        for (int i = 0; i < n; ++i)
            expected << QString::number(i);
        const QString text = expected.join(u'^');
        TStringArray pieces;
        QCOMPARE(SplitText(text, u'^', pieces), n);
        QCOMPARE(pieces.size(), qsizetype(n));
        QCOMPARE(pieces, expected);
    }
}

void TestBaseLib::splitTextHostileText()
{
    // Lone surrogates and a very long text are just characters to the splitter.
    const QString lone = QString(QChar(0xD800)) + u'|' + QChar(0xDFFF);
    TStringArray pieces;
    QCOMPARE(SplitText(lone, u'|', pieces), 2);
    QCOMPARE(pieces.at(0), QString(QChar(0xD800)));

    const QString longText(1 << 20, u'^');
    QCOMPARE(SplitText(longText, u'^', pieces), (1 << 20) + 1);
    QVERIFY(pieces.first().isEmpty() && pieces.last().isEmpty());
}

void TestBaseLib::setStatusText()
{
    FakePanels bar(2);
    SetStatusText(bar, 1, u"안녕"_s);
    QCOMPARE(bar.texts, (QStringList{QString(), u"안녕"_s}));

    for (int bad : {-1, 2, 100}) {
        try {
            SetStatusText(bar, bad, u"x"_s);
            QFAIL("an index outside the panels must raise the list index error");
        } catch (const EListError &e) {
            QCOMPARE(e.message(), QStringLiteral("List index out of bounds (%1)").arg(bad));
        }
    }
    QCOMPARE(bar.texts, (QStringList{QString(), u"안녕"_s}));
}

void TestBaseLib::particle_data()
{
    QTest::addColumn<QString>("word");
    // The forms of 은/는, 이/가, 을/를, (으)로, 와/과 in that order, as a reader would say them.
    QTest::addColumn<QStringList>("forms");
    const QStringList consonant{u"은"_s, u"이"_s, u"을"_s, u"으로"_s, u"과"_s};
    const QStringList vowel{u"는"_s, u"가"_s, u"를"_s, u"로"_s, u"와"_s};
    const QStringList rieul{u"은"_s, u"이"_s, u"을"_s, u"로"_s, u"과"_s};

    QTest::newRow("final consonant") << u"나루토의 책"_s << consonant;
    QTest::newRow("no final") << u"나루토"_s << vowel;
    QTest::newRow("final rieul") << u"블리치 세계의 달"_s << rieul;
    QTest::newRow("last and first syllables") << u"가힣"_s << consonant;
    QTest::newRow("quoted") << u"'아이실드21'"_s << rieul;
    QTest::newRow("cut echo") << u"'세나…'"_s << vowel;
    QTest::newRow("letter J") << u"J"_s << vowel;
    QTest::newRow("letter M") << u"M"_s << consonant;
    QTest::newRow("letter n lower") << u"n"_s << consonant;
    QTest::newRow("trailing dot after r") << u"브로켄Jr."_s << rieul;
    QTest::newRow("full-width L") << u"ＬＬ"_s << rieul;
    QTest::newRow("full-width digits") << u"１０"_s << consonant;
    QTest::newRow("mixed-width digits") << u"1２"_s << vowel;
    QTest::newRow("digit 3") << u"3"_s << consonant;
    QTest::newRow("digit 2") << u"2"_s << vowel;
    QTest::newRow("digit 1") << u"-1"_s << rieul;
    QTest::newRow("digit 6") << u"6"_s << consonant;
    QTest::newRow("305 reads 오") << u"305"_s << vowel;
    QTest::newRow("304 reads 사") << u"304"_s << vowel;
    QTest::newRow("zero alone 영") << u"0"_s << consonant;
    QTest::newRow("10 reads 십") << u"10"_s << consonant;
    QTest::newRow("40 reads 사십") << u"40"_s << consonant;
    QTest::newRow("100 reads 백") << u"100"_s << consonant;
    QTest::newRow("1000 reads 천") << u"1000"_s << consonant;
    QTest::newRow("20000 reads 이만") << u"20000"_s << consonant;
    QTest::newRow("10^12 reads 조") << u"1000000000000"_s << vowel;
    QTest::newRow("10^16 reads 경") << u"10000000000000000"_s << consonant;
    QTest::newRow("hex tail x10") << u"'0x10'"_s << consonant;
    QTest::newRow("percent") << u"딸기100%"_s << vowel;
    QTest::newRow("consonant letters") << u"ㅋㅋ"_s << consonant;
    QTest::newRow("rieul letter") << u"ㄹ"_s << rieul;
    QTest::newRow("vowel letter") << u"ㅏ"_s << vowel;
    QTest::newRow("ideograph") << u"銀魂"_s << vowel;
    QTest::newRow("signs only") << u"'-'"_s << vowel;
    QTest::newRow("empty") << QString() << vowel;
}

void TestBaseLib::particle()
{
    QFETCH(QString, word);
    QFETCH(QStringList, forms);
    const Particle particles[] = {Particle::Topic, Particle::Subject, Particle::Object,
                                  Particle::Direction, Particle::Joint};
    QStringList got;
    for (Particle p : particles)
        got << ParticleAfter(word, p).toString();
    QCOMPARE(got, forms);
    QCOMPARE(WithParticle(word, Particle::Topic), word + forms.first());
}

// Every digit count and the ends of the run, each text apart from its neighbours.
void TestBaseLib::numberedTexts()
{
    static constexpr auto texts = NumberedTexts<305>(u"코마");
    static constexpr auto bare = NumberedTexts<11>(u"");
    for (const int number : {0, 9, 10, 99, 100, 304})
        QCOMPARE(texts[std::size_t(number)].toString(), u"코마"_s + QString::number(number));
    QCOMPARE(bare[0].toString(), u"0"_s);
    QCOMPARE(bare[10].toString(), u"10"_s);
    QCOMPARE(ConstantText(texts[12]), u"코마12"_s);
}

QTEST_APPLESS_MAIN(TestBaseLib)
#include "tst_baselib.moc"
