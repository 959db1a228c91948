/*
 * Unit tests cover the model's number text routines. generalNumberText and signedNumberText turn
 * doubles, floats and integers into display strings, and roundedNumberText rounds to a given
 * number of decimals. leadingNumber reads the number at the start of typed text. The rows spell
 * out how blanks, direction marks, broken UTF-8 and the C numeric locale affect reading and
 * writing. hasCommaBetweenDigits and hasDigitOfAnotherScript detect text holding a comma between
 * digits or digits of another script, which leadingNumber reads short.
 */
#include "model/NumberText.h"

#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace radovezu::model;

namespace {
// Expected result for rows where reading or formatting overflows.
constexpr double Inf = std::numeric_limits<double>::infinity();
}

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    // Doubles keep at most fifteen significant digits and drop trailing zeros. Very large or very
    // small values switch to an exponent with a sign and at least two digits. Infinities and NaN
    // are spelled as words.
    void generalDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("ratio at 100") << 1 - 100 / 7000.0 << "0.985714285714286";
        QTest::newRow("two digits") << 0.99 << "0.99";
        QTest::newRow("whole") << 5.0 << "5";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("negative fraction") << -0.25 << "-0.25";
        // Negative zero prints without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        // 0.1025f is not exactly 0.1025. Widened to double and scaled, the float's error shows
        // within fifteen digits.
        QTest::newRow("widened float")
            << static_cast<double>(0.1025f) * 100000 << "10249.999910593";
        // The error in the last bit of 11420.000000000002 lies past the fifteenth digit and is
        // rounded away.
        QTest::newRow("demo age") << 11420.000000000002 << "11420";
        QTest::newRow("fifteen digits kept") << 121056.72221616 << "121056.72221616";
        QTest::newRow("large") << 1e20 << "1E+20";
        // Eighteen digits cannot all be kept, so the value is rounded to fifteen and given in
        // exponent form.
        QTest::newRow("beyond fifteen digits") << 123456789012345678.0 << "1.23456789012346E+17";
        QTest::newRow("small") << 1.5e-5 << "1.5E-05";
        QTest::newRow("infinity") << Inf << "Infinity";
        QTest::newRow("minus infinity") << -Inf << "-Infinity";
        QTest::newRow("not a number") << std::nan("") << "NaN";
    }
    void generalDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(generalNumberText(value)), text);
    }

    // Floats keep at most seven significant digits. So 1/3 shows seven threes, and the float
    // product 11.42f × 1000 rounds to 11420.
    void generalFloat_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("time at 1441") << 0.1025f << "0.1025";
        QTest::newRow("sample") << 0.347f << "0.347";
        QTest::newRow("seven digits") << 1.0f / 3 << "0.3333333";
        QTest::newRow("rounded product") << 11.42f * 1000 << "11420";
        QTest::newRow("large") << 1e10f << "1E+10";
    }
    void generalFloat()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(generalNumberText(value)), text);
        // A float wrapped in Number must print just as the bare float does, with float precision.
        QCOMPARE(QString::fromStdString(generalNumberText(Number{value})), text);
    }

    void integers()
    {
        // Integers print in full, down to the lowest 16-bit value.
        QCOMPARE(generalNumberText(std::int16_t{2}), "2");
        QCOMPARE(generalNumberText(std::int16_t{-32768}), "-32768");
        QCOMPARE(generalNumberText(std::int32_t{100000}), "100000");
    }

    // signedNumberText puts a blank before non-negative values, infinity included, and a minus
    // sign before negative ones.
    void signedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 11420.0 << " 11420";
        QTest::newRow("fraction") << 4.45114678819508 << " 4.45114678819508";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -3.5 << "-3.5";
        QTest::newRow("infinity") << Inf << " Infinity";
        QTest::newRow("minus infinity") << -Inf << "-Infinity";
    }
    void signedText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(signedNumberText(value)), text);
    }

    // leadingNumber reads as far as the text forms a number and returns 0 when no number starts
    // it. Blanks, tabs and line feeds are skipped anywhere, even between digits, so " 3 4" reads
    // 34. A carriage return ends the number.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("number then word") << "12.5 years" << 12.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters only") << "abc" << 0.0;
        QTest::newRow("blanks inside") << " 3 4" << 34.0;
        QTest::newRow("blanks around point") << "1 2 . 5" << 12.5;
        QTest::newRow("tab and line feed") << "\t7\n" << 7.0;
        QTest::newRow("tab inside") << "1\t2" << 12.0;
        QTest::newRow("line feed inside") << "1\n2" << 12.0;
        QTest::newRow("line feeds before") << "\n\n 4" << 4.0;
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
        QTest::newRow("carriage return and line feed stop") << "3\r\n4" << 3.0;
        QTest::newRow("carriage return before") << "\r5" << 0.0;
        QTest::newRow("carriage return before exponent digits") << "2e\r3" << 2.0;
        QTest::newRow("negative") << "-8" << -8.0;
        QTest::newRow("plus") << "+8" << 8.0;
        // An exponent letter counts only when digits follow it; otherwise reading stops before it,
        // so 1E reads 1.
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("upper exponent") << "2.5E-2x" << 0.025;
        QTest::newRow("exponent with blanks") << "1 e 3" << 1000.0;
        QTest::newRow("letter without digits") << "1E" << 1.0;
        QTest::newRow("signed letter without digits") << "1e+" << 1.0;
        QTest::newRow("point first") << ".5" << 0.5;
        // A lone point or sign reads 0. A second sign after the first, even across a blank, also
        // gives 0.
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("two signs") << "+-3" << 0.0;
        QTest::newRow("two minus signs") << "--3" << 0.0;
        QTest::newRow("sign after blanks and sign") << "- -3" << 0.0;
        // A comma is never a decimal separator; reading stops there, so 8,5 reads 8.
        QTest::newRow("comma stops") << "8,5" << 8.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("letters stop") << "12abc3" << 12.0;
        // Overflow gives a signed infinity and underflow gives 0. This holds for huge exponents,
        // for 5000 digits and for a 1 after 400 zeros.
        QTest::newRow("too large") << "1e999" << Inf;
        QTest::newRow("too large negative") << "-1e999" << -Inf;
        QTest::newRow("too small") << "1e-999" << 0.0;
        QTest::newRow("huge exponent") << "5e99999999999999999999" << Inf;
        QTest::newRow("long digits") << QString(5000, QChar('9')) << Inf;
        QTest::newRow("long fraction") << "0." + QString(400, QChar('0')) + "1" << 0.0;
        // The word inf is not read as infinity.
        QTest::newRow("infinity word") << "inf" << 0.0;
        // What a right-to-left keyboard, an input method or a paste puts around a number
        // unseen reads as a blank, wherever it stands.
        QTest::newRow("right-to-left mark before") << "\u200F12" << 12.0;
        QTest::newRow("right-to-left override before") << "\u202E8.04" << 8.04;
        QTest::newRow("left-to-right mark after") << "12\u200E" << 12.0;
        QTest::newRow("isolate around") << "\u206612.5\u2069" << 12.5;
        QTest::newRow("first strong isolate around") << "\u2068 7 \u2069" << 7.0;
        QTest::newRow("byte order mark before") << "\uFEFF9" << 9.0;
        // Marks count as blanks on either side of the sign, before the point and inside the
        // exponent.
        QTest::newRow("marks before the sign") << "\u200E\u200F-8" << -8.0;
        QTest::newRow("mark after the sign") << "-\u200F8" << -8.0;
        QTest::newRow("zero width space inside") << "1\u200B2" << 12.0;
        QTest::newRow("mark before the point") << "1\u200E.5" << 1.5;
        QTest::newRow("mark inside the exponent") << "1e\u200F3" << 1000.0;
        QTest::newRow("no-break space before") << "\u00A04" << 4.0;
        // No-break, narrow no-break and ideographic spaces are skipped like the ASCII blank, even
        // inside a digit group.
        QTest::newRow("narrow no-break space in a group") << "11\u202F420" << 11420.0;
        QTest::newRow("ideographic space before") << "\u300012" << 12.0;
        // Digits of other scripts are no digits to the reader; Check Answer says so.
        QTest::newRow("Arabic-Indic digits") << "١٢" << 0.0;
        // Other-script digits stop the number as letters do; an ASCII digit before them still
        // reads.
        QTest::newRow("full-width digits") << "１２" << 0.0;
        QTest::newRow("other digits stop") << "1٢" << 1.0;
        QTest::newRow("full-width point stops") << "1．5" << 1.0;
        // A format character that is shown is not skipped as a mark, so it ends the number.
        QTest::newRow("visible format character stops") << "1\u06002" << 1.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(radovezu::model::leadingNumber(text.toStdString()), value);
    }

    // Bytes that are no UTF-8 end the number like any other character; none is read as a
    // blank it would spell in a longer or broken form.
    void malformedTextEndsTheNumber_data()
    {
        // QByteArray keeps the bytes exactly; a QString would already have replaced the invalid
        // sequences.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        // The literals are split so a hex escape cannot swallow the digit after it.
        QTest::newRow("stray byte") << QByteArray("1\xFF"
                                                  "2")
                                    << 1.0;
        // Overlong forms, surrogates and values past the Unicode range are not decoded, even where
        // they would spell a blank. So nothing before the 5 is skipped and the result is 0.
        QTest::newRow("overlong blank") << QByteArray("\xC0\xA0"
                                                      "5")
                                        << 0.0;
        QTest::newRow("overlong no-break space") << QByteArray("\xE0\x82\xA0"
                                                               "5")
                                                 << 0.0;
        QTest::newRow("mark cut short") << QByteArray("\xE2\x80"
                                                      "5")
                                        << 0.0;
        // A sequence cut short at the end still leaves the digit read before it.
        QTest::newRow("mark cut at the end") << QByteArray("5\xE2\x80") << 5.0;
        QTest::newRow("continuation byte first") << QByteArray("\x8F"
                                                               "5")
                                                 << 0.0;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80"
                                                 "5")
                                   << 0.0;
        QTest::newRow("beyond Unicode") << QByteArray("\xF4\x90\x80\x80"
                                                      "5")
                                        << 0.0;
        // A tag character is well-formed and, like the marks, is skipped, so the 5 reads.
        QTest::newRow("tag character") << QByteArray("\xF3\xA0\x80\xA0"
                                                     "5")
                                       << 5.0;
    }
    void malformedTextEndsTheNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        // The string_view with an explicit size passes every byte through.
        QCOMPARE(radovezu::model::leadingNumber(std::string_view(text.data(), text.size())), value);
    }

    // A German, French or Spanish system writes a decimal comma; the numbers the program
    // reads and shows keep their point there too.
    void numbersKeepThePointWhateverTheLocale()
    {
        // The name is copied because a later setlocale call may overwrite the string it returned.
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        // The German locale as POSIX names it, and as the C runtime of Windows does.
        const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ||
                            std::setlocale(LC_NUMERIC, "German_Germany.1252");
        // Without a German locale the test fails rather than skips, so the run reports it.
        if (!german)
            QFAIL("no German locale on this system; ./scripts/test makes it");
        // The guard restores the previous numeric locale however the test ends, including when a
        // QCOMPARE returns early.
        const auto restore =
            qScopeGuard([&previous] { std::setlocale(LC_NUMERIC, previous.c_str()); });
        // Confirms the C runtime now uses a decimal comma, so the checks below show the routines
        // ignore it.
        QCOMPARE(*std::localeconv()->decimal_point, ',');
        QCOMPARE(radovezu::model::leadingNumber("8.5"), 8.5);
        // Even under this locale the comma is not read as a decimal separator.
        QCOMPARE(radovezu::model::leadingNumber("8,5"), 8.0);
        QCOMPARE(radovezu::model::leadingNumber("2.5E-2"), 0.025);
        QCOMPARE(generalNumberText(8.5), "8.5");
        QCOMPARE(generalNumberText(0.1025f), "0.1025");
        QCOMPARE(signedNumberText(4.45114678819508), " 4.45114678819508");
    }

    // A comma counts only with an ASCII digit on each side. Blanks, tabs, line feeds and marks
    // between them are skipped. The comma may stand anywhere in the text, not only in the leading
    // number.
    void commaBetweenDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("between");
        QTest::newRow("decimal comma") << "8,5" << true;
        QTest::newRow("digit group") << "11,420" << true;
        QTest::newRow("groups and a point") << "1,234.5" << true;
        QTest::newRow("point and a group") << "8.726,7" << true;
        QTest::newRow("blanks around the comma") << "8 , 5" << true;
        QTest::newRow("tab and line feed around it") << "8\t,\n5" << true;
        QTest::newRow("after words") << "about 8,5" << true;
        QTest::newRow("after the leading number") << "12.5 (1,2)" << true;
        QTest::newRow("negative") << "-8,5" << true;
        QTest::newRow("point") << "8726.7" << false;
        QTest::newRow("number then word") << "12.5 years" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters only") << "about eight" << false;
        QTest::newRow("comma after words") << "12.5 years, maybe" << false;
        // A comma next to a letter, at either end of the text, doubled, or after a carriage return
        // does not count.
        QTest::newRow("comma before a word") << "8, about" << false;
        QTest::newRow("comma first") << ",5" << false;
        QTest::newRow("comma last") << "8," << false;
        QTest::newRow("two commas") << "8,,5" << false;
        QTest::newRow("comma between words") << "years,days" << false;
        QTest::newRow("carriage return is no blank") << "8\r,5" << false;
        QTest::newRow("marks around the comma") << "8\u200F,\u200E5" << true;
        QTest::newRow("no-break space after the comma") << "8,\u00A05" << true;
    }
    void commaBetweenDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, between);
        QCOMPARE(hasCommaBetweenDigits(text.toStdString()), between);
    }

    // Any decimal digit of a non-ASCII script counts, including those beyond 16 bits.
    // Superscripts, fractions and circled numbers are not decimal digits.
    void digitOfAnotherScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("Arabic-Indic") << "١٢" << true;
        QTest::newRow("Persian") << "۸.۰۴" << true;
        QTest::newRow("full-width") << "１２" << true;
        QTest::newRow("Devanagari") << "१२" << true;
        QTest::newRow("Bengali") << "১২" << true;
        QTest::newRow("Thai") << "๑๒" << true;
        QTest::newRow("mathematical bold, beyond 16 bits") << "𝟏𝟐" << true;
        QTest::newRow("after a mark") << "\u200F١٢" << true;
        QTest::newRow("after ASCII digits") << "8 ٤" << true;
        QTest::newRow("after words") << "about ٨" << true;
        // Rows at and just past each end of a range check its bounds exactly.
        QTest::newRow("first of its range") << "٠" << true;
        QTest::newRow("last of its range") << "９" << true;
        QTest::newRow("ASCII digits") << "8726.7" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("marks and ASCII digits") << "\u200F12\u200E" << false;
        QTest::newRow("just past a range") << "٪" << false;
        QTest::newRow("just before a range") << "／" << false;
        QTest::newRow("superscript") << "12²" << false;
        QTest::newRow("fraction") << "½" << false;
        QTest::newRow("circled") << "①" << false;
        QTest::newRow("letters") << "twelve" << false;
    }
    void digitOfAnotherScript()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(hasDigitOfAnotherScript(text.toStdString()), found);
    }

    // Rounds to the given decimals, then drops trailing zeros. 9.96 to one decimal becomes 10, and
    // −0.004 to two becomes 0 without a minus sign. A value too large to round falls back to the
    // general form.
    void roundedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("age") << 4378.329742790269 << 1 << "4378.3";
        QTest::newRow("error just below a half") << -0.4949434712041768 << 2 << "-0.49";
        QTest::newRow("up to a whole") << 9.96 << 1 << "10";
        QTest::newRow("nothing left") << -0.004 << 2 << "0";
        // 10249.999910593 rounds to 10250.0 and is shown as 10250.
        QTest::newRow("float readout") << 10249.999910593 << 1 << "10250";
        QTest::newRow("too large to round") << 1e300 << 2 << "1E+300";
    }
    void roundedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(roundedNumberText(value, decimals)), text);
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
