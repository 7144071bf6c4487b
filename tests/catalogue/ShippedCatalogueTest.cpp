// The model.ini that ships with the program: readable, its logos' makers present, and every
// size one the size fields can hold.
#include "catalogue/BrandLogo.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueNames.h"
#include "convert/ConversionSettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(QUORVEX_DATA "/model.ini");

// Makers without a logo are chosen by name in the list, as every maker can be.
TEST(ShippedCatalogueTest, EveryLogoFindsItsManufacturer)
{
    const QStringList makers = Catalogue(kShipped).manufacturers();
    for (const QString &logo : BrandLogo::names()) {
        const int row = BrandLogo::choice(logo, makers);
        ASSERT_GE(row, 0) << logo.toStdString();
        EXPECT_EQ(makers[row], logo.mid(2)) << "sections are spelled as the logos";
    }
}

TEST(ShippedCatalogueTest, EveryModelHasASizeWithinTheRange)
{
    const Catalogue catalogue(kShipped);
    int models = 0;
    for (const QString &maker : catalogue.manufacturers()) {
        for (const QString &model : catalogue.models(maker)) {
            ++models;
            EXPECT_EQ(CatalogueNames::model(model), model);
            const ModelSize size = catalogue.modelSize(maker, model);
            EXPECT_TRUE(size.error.isEmpty()) << maker.toStdString() << " " << model.toStdString();
            EXPECT_TRUE(size.width >= 1 && size.width <= kMaxTargetSide) << model.toStdString();
            EXPECT_TRUE(size.height >= 1 && size.height <= kMaxTargetSide) << model.toStdString();
        }
    }

    // A model or maker written twice would hide its second size; every "=" line must be a
    // listed model, and every "[" line a listed maker.
    QFile file(kShipped);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count('='), models);
    EXPECT_EQ(bytes.count('['), catalogue.manufacturers().size());
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "model.ini is UTF-8";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "model.ini keeps CR LF line ends";
}

} // namespace
