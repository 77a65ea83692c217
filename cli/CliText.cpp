// SPDX-License-Identifier: MIT
#include "CliText.h"

#include "Particle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Turns command-line words into checked values, and results into JSON or TSV text. A failed check
// ends in fail, which throws UsageError, so callers receive only accepted values. parseOptions has
// to run first, because formatOption and headerOption read the map it returns, and headerOption
// also needs the format that formatOption settled on. The writers further down only build strings
// and raise no usage error.
[[noreturn]] void fail(const QString &message)
{
    throw UsageError{message};
}

QString echo(QStringView text)
{
    constexpr qsizetype MaxShown = 40;
    QString shown;
    qsizetype i = 0;
    // The limit is tested before each character, so an escape may overshoot it: 39 letters and
    // then 0x1B give 43 units.
    for (; i < text.size() && shown.size() < MaxShown; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += u"\\x%1"_s.arg(int(c.unicode()), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    // Text was left over, so at least one character has been read and text[i - 1] exists. A high
    // surrogate is copied unescaped, so chopping one unit removes exactly it.
    if (i < text.size()) {
        // Never split a character that needs two code units.
        if (text[i - 1].isHighSurrogate())
            shown.chop(1);
        shown += u'…';
    }
    return shown;
}

QString quoted(QStringView text, Particle particle)
{
    return WithParticle(QString(u'\'' + echo(text) + u'\''), particle);
}

int parseNumber(const QString &text, int min, int max, const QString &what)
{
    const QString range = u"%1~%2"_s.arg(min).arg(max);
    const bool sign = text.startsWith(u'-') || text.startsWith(u'+');
    const QStringView digits = QStringView(text).sliced(sign ? 1 : 0);
    // An empty text or a lone sign leaves no digits and counts as no number.
    bool number = !digits.isEmpty();
    qint64 value = 0;
    for (QChar c : digits) {
        number = number && c >= u'0' && c <= u'9';
        if (!number)
            break;
        // Clamping to max + 1 keeps a long input from overflowing yet still out of range: with max
        // 304, "9999" goes 9, 99, 305, 305. The sum is done in 64 bits because max may be the
        // largest int.
        value = qMin<qint64>(value * 10 + (c.unicode() - u'0'), qint64(max) + 1);
    }
    if (!number)
        fail(u"%1 %2 숫자가 아닙니다 (%3)"_s.arg(what, quoted(text, Particle::Topic), range));
    // The minus is tested on the text because value holds only the digits; "-0" is refused here
    // too. "+5" within the range passes on to the sign check below.
    if (text.startsWith(u'-') || value < min || value > max)
        fail(u"%1 %2 범위 밖입니다 (%3)"_s.arg(what, WithParticle(echo(text), Particle::Topic),
                                               range));
    if (sign)
        fail(u"%1 %2: 부호 없이 %3 사이의 수로 줍니다"_s.arg(what, echo(text), range));
    return int(value);
}

bool looksLikeNumber(QStringView text)
{
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    // The empty test matters, since all_of is true for no characters.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QMap<QString, QString> parseOptions(const QStringList &args, const QStringList &known,
                                    const QStringList &flags)
{
    QMap<QString, QString> options;
    // Starts at 1 because args[0] is the command word.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args.at(i);
        const bool flag = flags.contains(option);
        if (!flag && !known.contains(option))
            fail(u"알 수 없는 인자: '%1'"_s.arg(echo(option)));
        if (options.contains(option))
            fail(u"%1 옵션이 두 번 주어졌습니다"_s.arg(option));
        if (flag) {
            options.insert(option, QString());
            continue;
        }
        if (i + 1 >= args.size())
            fail(u"%1 옵션에 값이 없습니다"_s.arg(option));
        // Steps past the value, which is taken as it stands even if it looks like an option.
        options.insert(option, args.at(++i));
    }
    return options;
}

QString formatOption(const QMap<QString, QString> &options, const QStringList &formats)
{
    // formats must not be empty: first() is evaluated even when the option was given.
    const QString format = options.value(u"--format"_s, formats.first());
    if (!formats.contains(format))
        fail(u"알 수 없는 형식: '%1' (%2 중 하나)"_s.arg(echo(format), formats.join(u", "_s)));
    return format;
}

QString jsonString(QStringView text)
{
    QString json;
    json.reserve(text.size() + 2);
    json += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            json += u"\\\""_s;
            break;
        case u'\\':
            json += u"\\\\"_s;
            break;
        case u'\b':
            json += u"\\b"_s;
            break;
        case u'\f':
            json += u"\\f"_s;
            break;
        case u'\n':
            json += u"\\n"_s;
            break;
        case u'\r':
            json += u"\\r"_s;
            break;
        case u'\t':
            json += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                json += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                json += c;
        }
    }
    json += u'"';
    return json;
}

bool headerOption(const QMap<QString, QString> &options, const QString &format)
{
    const bool header = options.contains(u"--header"_s);
    if (header && format != u"tsv")
        fail(u"--header는 --format tsv와 함께만 줍니다"_s);
    return header;
}

QString tsvCell(QStringView text)
{
    // The backslash goes first, so that the escapes written after it stay single.
    QString cell = text.toString();
    cell.replace(u'\\', u"\\\\"_s)
        .replace(u'\t', u"\\t"_s)
        .replace(u'\r', u"\\r"_s)
        .replace(u'\n', u"\\n"_s);
    return cell;
}

QString jsonLine(const QList<JsonMember> &members)
{
    QStringList texts;
    for (const JsonMember &m : members)
        texts << jsonString(m.key) + u": "_s + m.value;
    return u'{' + texts.join(u", "_s) + u'}';
}

QString jsonBlock(const QList<JsonMember> &members, int indent)
{
    // With indent 2 the members stand at four spaces and the closing brace at two. The opening
    // brace gets no indent, so the object can follow a key on its line.
    const QString inner = QString(indent + 2, u' ');
    QStringList texts;
    for (const JsonMember &m : members)
        texts << inner + jsonString(m.key) + u": "_s + m.value;
    return u"{\n"_s + texts.join(u",\n"_s) + u'\n' + QString(indent, u' ') + u'}';
}

QString jsonStrings(const QStringList &texts)
{
    QStringList strings;
    for (const QString &text : texts)
        strings << jsonString(text);
    return u'[' + strings.join(u", "_s) + u']';
}

TwoNames splitTwoLanguages(QStringView cell)
{
    const qsizetype cr = cell.indexOf(u'\r');
    if (cr < 0)
        return {cell.toString(), {}};
    QStringView japanese = cell.sliced(cr + 1);
    // Both parentheses are required before stripping, so the text has at least two characters and
    // the length cannot go negative.
    if (japanese.startsWith(u'(') && japanese.endsWith(u')'))
        japanese = japanese.sliced(1, japanese.size() - 2);
    return {cell.first(cr).toString(), japanese.toString()};
}
