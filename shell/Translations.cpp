#include "Translations.h"

#include "toolkit/SpokenNumbers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iterator>
#include <memory>

namespace radovezu::shell {

namespace {

// The names of the translators this file installs, so that the next call finds them: the
// program's catalogue under the name the spoken numbers look for, and Qt's own.
constexpr QLatin1String ProgramCatalogue(toolkit::ProgramCatalogueName,
                                         std::size(toolkit::ProgramCatalogueName) - 1);
constexpr QLatin1String QtCatalogue("radovezu-qt-catalogue");

// Where the build puts the compiled catalogues among the program's resources.
constexpr QLatin1String CatalogueFolder(":/i18n");

// A POSIX language name without its modifier: "en@quot" is English with other quotation
// marks, "de_DE@euro" German with the euro; neither names another language.
QString withoutModifier(const QString &language)
{
    return language.section(u'@', 0, 0);
}

bool isEnglish(const QString &language)
{
    // "C", "POSIX" and "C.UTF-8" all mean the untranslated program.
    const QString primary = language.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0);
    return primary.compare(u"en", Qt::CaseInsensitive) == 0 || primary == u"C" ||
           primary == u"POSIX";
}

void install(QCoreApplication &application, std::unique_ptr<QTranslator> translator,
             QLatin1String name)
{
    translator->setObjectName(name);
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

QString installTranslations(QCoreApplication &application, const QStringList &languages)
{
    for (const QLatin1String name : {ProgramCatalogue, QtCatalogue}) {
        const auto earlier =
            application.findChildren<QTranslator *>(name, Qt::FindDirectChildrenOnly);
        qDeleteAll(earlier); // a translator leaves the application as it goes
    }

    for (const QString &named : languages) {
        const QString language = withoutModifier(named);
        if (isEnglish(language))
            return {};
        const QLocale locale(language);
        if (locale.language() == QLocale::C)
            continue; // a language Qt does not know
        auto program = std::make_unique<QTranslator>();
        if (!program->load(locale, QStringLiteral("radovezu"), QStringLiteral("_"),
                           CatalogueFolder))
            continue;
        // Qt's own dialog buttons and messages; without Debian's catalogue they stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(application, std::move(qt), QtCatalogue);
        const QString chosen = QLocale(program->language()).bcp47Name();
        install(application, std::move(program), ProgramCatalogue);
        return chosen;
    }
    return {};
}

} // namespace radovezu::shell
