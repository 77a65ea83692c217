// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "Errors.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestConvert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions_data();
    void conversions();
};

void TestConvert::conversions_data()
{
    // expected -1 with valid == false means "not a number": the text-index conversion gives -1
    // and the strict one raises.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    const auto number = [](const char *tag, const QString &text, int value) {
        QTest::newRow(tag) << text << true << value;
    };
    const auto notNumber = [](const char *tag, const QString &text) {
        QTest::newRow(tag) << text << false << -1;
    };

    number("zero", u"0"_s, 0);
    number("plain", u"298"_s, 298);
    number("leading spaces", u"  5"_s, 5);
    number("leading zeros", u"007"_s, 7);
    number("plus", u"+12"_s, 12);
    number("minus", u"-12"_s, -12);
    number("minus one is a number", u"-1"_s, -1);
    number("space before sign", u" -3"_s, -3);
    number("max", u"2147483647"_s, 2147483647);
    number("min", u"-2147483648"_s, -2147483647 - 1);
    number("dollar hex", u"$1F"_s, 31);
    number("x hex", u"x10"_s, 16);
    number("X hex", u"Xff"_s, 255);
    number("0x hex", u"0x7FFFFFFF"_s, 2147483647);
    number("0X hex", u"0Xa"_s, 10);
    number("signed hex", u"-$10"_s, -16);
    number("min hex", u"-0x80000000"_s, -2147483647 - 1);

    notNumber("empty", QString());
    notNumber("only spaces", u"   "_s);
    notNumber("trailing space", u"5 "_s);
    notNumber("tab before", u"\t5"_s);
    notNumber("line feed before", u"\n5"_s);
    notNumber("ideographic space before", u"\u30005"_s);
    notNumber("sign only", u"-"_s);
    notNumber("two signs", u"+-5"_s);
    notNumber("space after sign", u"- 5"_s);
    notNumber("letters after digits", u"12a"_s);
    notNumber("decimal point", u"1.0"_s);
    notNumber("overflow", u"2147483648"_s);
    notNumber("underflow", u"-2147483649"_s);
    notNumber("huge", QString(400, u'9'));
    notNumber("hex overflow", u"$80000000"_s);
    notNumber("hex prefix only", u"0x"_s);
    notNumber("dollar only", u"$"_s);
    notNumber("bad hex digit", u"$1G"_s);
    notNumber("hex digits without prefix", u"ff"_s);
    notNumber("double prefix", u"0x$1"_s);
    notNumber("full-width digits", u"１２"_s);
    notNumber("Arabic-Indic digits", u"\u0661\u0662"_s);
    notNumber("lone surrogate", QString(QChar(0xD800)));
    notNumber("digit then lone surrogate", u"1"_s + QChar(0xDC00));
    notNumber("embedded NUL", u"1\u00002"_s);
    notNumber("Korean", u"세나"_s);
}

void TestConvert::conversions()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    QCOMPARE(TextIndexToInt(text), expected);
    if (valid) {
        QCOMPARE(StrictToInt(text), expected);
        return;
    }
    try {
        StrictToInt(text);
        QFAIL("the strict conversion must raise on a text that is not a number");
    } catch (const EConvertError &e) {
        QCOMPARE(e.message(), u'\'' + text + u"' is not a valid integer value");
    }
}

QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
