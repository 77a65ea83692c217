// SPDX-License-Identifier: MIT
// The notice that asks for the layout's face must itself be readable, whatever faces are
// installed. Run twice: with the machine's fonts, and under a font configuration that hides
// every face with Korean letters (ZRS_NO_HANGUL_FACES is then set).
#include "Fonts.h"
#include "Startup.h"
#include "ToolkitTranslation.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

bool HasHangul(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Hangul; });
}

// The characters of `text` that `font` has no glyph for: what would show as empty boxes.
QString Missing(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (QChar c : text)
        if (!c.isSpace() && !metrics.inFont(c))
            missing += c;
    return missing;
}

} // namespace

class TestFontNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noticeIsReadable_data();
    void noticeIsReadable();

private:
    // Shows the notice for `standIns` over a window and reads the box as a user sees it.
    void readNotice(const FontStandIns &standIns);

    QString m_text;
    QFont m_font;
    QString m_button;
};

void TestFontNotice::initTestCase()
{
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    // As the program starts: the toolkit's texts (the box's button) in Korean.
    InstallToolkitTranslation(QLocale::c());
    if (qEnvironmentVariableIsSet("ZRS_NO_HANGUL_FACES")) {
        const QStringList families = QFontDatabase::families();
        QVERIFY2(std::none_of(families.cbegin(), families.cend(), DrawsHangul),
                 "the font configuration still shows a face with Korean letters");
    }
}

void TestFontNotice::readNotice(const FontStandIns &standIns)
{
    QWidget window;
    window.show();
    NoticeMissingFonts(&window, standIns);
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                seen = true;
                m_text = box->text();
                m_font = box->font();
                m_button = box->button(QMessageBox::Ok)->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    QTRY_VERIFY(seen);
}

void TestFontNotice::noticeIsReadable_data()
{
    QTest::addColumn<QString>("face"); // the one Korean face; empty: whatever is installed
    QTest::newRow("installed faces without the layout's") << QString();
    for (const char *face :
         {"Noto Sans CJK KR", "Noto Sans Mono CJK KR", "UnDotum", "Baekmuk Gulim"})
        QTest::newRow(face) << QString::fromLatin1(face);
}

void TestFontNotice::noticeIsReadable()
{
    QFETCH(QString, face);
    QStringList families = QFontDatabase::families();
    families.removeAll(u"NanumGothicCoding"_s);
    if (!face.isEmpty()) {
        if (!families.contains(face))
            QSKIP("face not installed (scripts/test.sh installs it)");
        families.erase(
            std::remove_if(families.begin(), families.end(),
                           [&](const QString &f) { return f != face && DrawsHangul(f); }),
            families.end());
    }
    const FontStandIns standIns = ChooseFontStandIns(families, FitsWindowLayout);
    QVERIFY(standIns.missingPackages.contains(u"fonts-nanum"_s));
    readNotice(standIns);

    const bool hangulInstalled = std::any_of(families.cbegin(), families.cend(), DrawsHangul);
    QCOMPARE(HasHangul(m_text), hangulInstalled);
    if (!face.isEmpty())
        QCOMPARE(QFontInfo(m_font).family(), face);
    QVERIFY(m_text.contains(u"sudo apt install fonts-nanum"_s));
    QCOMPARE(Missing(m_text, m_font), QString());
    QCOMPARE(Missing(m_button, m_font), QString());
}

QTEST_MAIN(TestFontNotice)
#include "tst_fontnotice.moc"
