#include "base/EightBitText.h"

#include <gtest/gtest.h>

TEST(EightBitText, DetectsUtf8AndCodePage1251)
{
    const QString russian = QStringLiteral("Картинка из Ёжика");
    QByteArray cp;
    ASSERT_TRUE(EightBitText::encodeCp1251(russian, &cp));
    EXPECT_EQ(cp.size(), russian.size());
    EXPECT_EQ(EightBitText::detect(cp), TextEncoding::Cp1251);
    EXPECT_EQ(EightBitText::decode(cp, TextEncoding::Cp1251), russian);
    EXPECT_EQ(EightBitText::detect(russian.toUtf8()), TextEncoding::Utf8);
    EXPECT_EQ(EightBitText::detect("plain ascii"), TextEncoding::Utf8);
    EXPECT_EQ(EightBitText::detect(QByteArray("\xEF\xBB\xBF") + cp), TextEncoding::Utf8);
}

TEST(EightBitText, RejectsMalformedUtf8)
{
    for (const char *bytes :
         {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "abc\xD0", "\x80", "\xE2\x82"})
        EXPECT_FALSE(EightBitText::isValidUtf8(QByteArray(bytes))) << bytes;
    EXPECT_TRUE(EightBitText::isValidUtf8(QByteArray("\xE2\x82\xAC \xF0\x9F\x98\x80")));
}

TEST(EightBitText, EveryCodePageByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    QByteArray back;
    ASSERT_TRUE(EightBitText::encodeCp1251(EightBitText::decodeCp1251(all), &back));
    EXPECT_EQ(back, all);
    EXPECT_FALSE(EightBitText::encodeCp1251(QStringLiteral("日本"), &back));
}
