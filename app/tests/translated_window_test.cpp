// The window in the user's language: every text the form, its plot's menu,
// the convergence chart and Qt's own message box show.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

#include "convergence_window/convergence_window.h"
#include "app/unit1.h"
#include "language_environment.h"
#include "translated_form.h"
#include "support/message_box_watcher.h"
#include "vcl/application.h"
#include "languages/translations.h"

namespace {

// Checks the texts against literal German strings, so a reworded source text or translation has to
// be changed here too.
TEST_F(Translations, EveryPartOfTheWindowIsTranslated)
{
    // The arguments stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG; with the first three empty,
    // LANG decides. This must come before the form, whose constructor loads the translations.
    const LanguageEnvironment german("", "", "", "de_DE.UTF-8");
    const TranslatedForm form;
    // Stops here if German was not loaded, since each comparison below would then fail for that
    // one reason.
    ASSERT_EQ(form.language, "de");
    EXPECT_EQ(Form1->Button1->Widget()->accessibleName(), "Button1: ausführen");
    EXPECT_EQ(Form1->Edit9->Widget()->accessibleName(), "Dreiecksfläche (SqT)");
    EXPECT_EQ(Form1->Image1->Widget()->accessibleName(), "Diagramm");
    EXPECT_EQ(Form1->Edit10->GetHint(), "Sq: das Quadrat der längsten Seite des Dreiecks der letzten Iteration");
    const QList<QAction*> menu = Form1->Image1->Widget()->actions();
    // Fatal on a wrong count, because the lines below index the list.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0]->text(), "Diagramm kopieren");
    EXPECT_EQ(menu[1]->text(), "Diagramm speichern unter…");
    EXPECT_EQ(menu[2]->text(), "Konvergenz…");

    // The convergence chart's window.
    Form1->ShowConvergence();
    ConvergenceWindow* chart = Form1->Convergence();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), "Konvergenz — trisecant");
    EXPECT_EQ(chart->View()->accessibleName(), "Konvergenzdiagramm");
    const QList<QAction*> chartMenu = chart->View()->actions();
    ASSERT_EQ(chartMenu.size(), 2);
    EXPECT_EQ(chartMenu[0]->text(), "Konvergenzdiagramm kopieren");
    EXPECT_EQ(chartMenu[1]->text(), "Konvergenzdiagramm speichern unter…");
    EXPECT_EQ(chart->Switch(SeriesId::SqT)->text(), "SqT (Dreiecksfläche)");
    EXPECT_EQ(chart->Switch(SeriesId::Sq)->text(), "Sq (Quadrat der längsten Seite)");
    // No click has run in this test, so the chart has no run to describe and gives its text for
    // that state.
    EXPECT_EQ(chart->Chart().OrderSentence(),
              "Noch nichts zu zeigen: Klicken Sie auf Button1, um das Verfahren auszuführen.");
}

TEST_F(Translations, QtsOwnTextsComeFromTheSystemsTranslations)
{
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm";
    ASSERT_TRUE(QFileInfo::exists(qtbase))
        << qtbase.toStdString() << " is missing: run scripts/install-dependencies.sh (qt6-translations-l10n)";
    const LanguageEnvironment spanish("", "", "", "es_ES.UTF-8");
    // No form is made here, so the translations are loaded directly and removed by hand below.
    ASSERT_EQ(InstallTranslations(), "es");
    QString okText;
    // Queued before the box opens: ShowException blocks in the box's own event loop, which then
    // runs this callback. Clicking OK ends that loop; if no message box is active, okText stays
    // empty and the last check fails.
    QTimer::singleShot(0, [&okText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            okText = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    Application->ShowException(Exception("x"));
    RemoveTranslations();
    // Qt marks a button's shortcut letter with an ampersand, so "&Aceptar" would be compared as
    // "Aceptar".
    EXPECT_EQ(okText.remove('&'), "Aceptar");
}

}  // namespace
