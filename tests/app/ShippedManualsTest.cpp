// The manuals shipped in data/help: one per language, the same pages in each, every caption
// they quote is a text of the window in that language, and every link leads to a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kHelp = QStringLiteral(QUORVEX_DATA "/help/");

QString readText(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList pagesOf(const QString &language)
{
    return QDir(kHelp + language).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every text a language file gives, as the window shows it: without the '&' of an access key.
QSet<QString> windowTexts(const QString &languageFile)
{
    QSet<QString> texts;
    static const QRegularExpression entry(QStringLiteral("^[^=\\[;]+=(.*)$"), QRegularExpression::MultilineOption);
    const QString content = readText(QStringLiteral(QUORVEX_DATA "/Lang/") + languageFile);
    for (auto match = entry.globalMatch(content); match.hasNext();)
        texts.insert(match.next().captured(1).trimmed().remove(QLatin1Char('&')));
    return texts;
}

bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

TEST(ShippedManualsTest, EachLanguageHasTheSamePages)
{
    const QStringList english = pagesOf(QStringLiteral("en"));
    EXPECT_TRUE(english.contains(QStringLiteral("index.html")));
    EXPECT_GE(english.size(), 8);
    EXPECT_EQ(pagesOf(QStringLiteral("ru")), english);
}

TEST(ShippedManualsTest, QuotedCaptionsAreTheWindowsTextsInThatLanguage)
{
    const struct {
        const char *folder;
        const char *languageFile;
        bool cyrillic;
    } languages[] = {{"en", "English.ini", false}, {"ru", "Russian.ini", true}};
    static const QRegularExpression caption(QStringLiteral("<span class=\"caption\">\"([^\"]*)\"</span>"));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)[^\"]*\""));
    for (const auto &language : languages) {
        const QString folder = kHelp + QLatin1String(language.folder) + QLatin1Char('/');
        const QSet<QString> texts = windowTexts(QLatin1String(language.languageFile));
        for (const QString &page : pagesOf(QLatin1String(language.folder))) {
            SCOPED_TRACE((folder + page).toStdString());
            const QString html = readText(folder + page);
            EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(language.folder))));
            // The English manual quotes no Russian; the Russian one is written in Russian.
            EXPECT_EQ(hasCyrillic(html), language.cyrillic);
            for (auto match = caption.globalMatch(html); match.hasNext();) {
                const QString text = match.next().captured(1);
                EXPECT_TRUE(texts.contains(text)) << "not a text of the window: " << text.toStdString();
            }
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                EXPECT_TRUE(QFileInfo::exists(folder + target)) << "a link to nothing: " << target.toStdString();
            }
        }
    }
}

} // namespace
