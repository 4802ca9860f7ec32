// The version check group and its dialogs hosted alone: the printer's version and the
// service's latest are shown, a newer firmware opens the dialog with its link, an equal
// one gives the up-to-date box, and the dialog opens only web links.
#include "ScreenGroupHost.h"

#include "firmware/CheckPrtFwVerGroup.h"
#include "firmware/TfrmCheckPrtFwVer.h"
#include "firmware/TfrmCheckVer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

// The simulated printer reports 1.2.9. The query and showNewer hooks stand in for the service
// lookup and the dialog, so each case only sets the latest version.
TEST_F(ScreenGroupHost, TheCheckShowsBothVersionsAndOffersOnlyANewerOne)
{
    sim->setValue("version", "1.2.9");
    CheckPrtFwVerGroup group(env);
    QString offered;
    // Latest version and link are joined with a space, so an empty string means the dialog was
    // never opened.
    group.showNewer = [&offered](QWidget *, const QString &latest, const QString &link) {
        offered = latest + QLatin1Char(' ') + link;
    };
    struct Case {
        const char *latest;
        const char *offered;
    };
    // 1.2.10 is newer than 1.2.9; the same version is up to date.
    const Case cases[] = {{"1.2.10", "1.2.10 http://127.0.0.1/fw.bin"}, {"1.2.9", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.latest);
        offered.clear();
        shown.clear();
        // The query is replaced for each case and always succeeds with that case's version and the
        // same link.
        group.query = [&c](const QString &, const QString &, CmdsFirmwareInfo &info) {
            info.latestVersion = QString::fromLatin1(c.latest);
            info.link = QStringLiteral("http://127.0.0.1/fw.bin");
            return true;
        };
        group.btnChkPrtFwVer->click();
        waitIdle();
        // The button is disabled while the check runs, so waiting for it to come back enabled
        // waits for the check to end.
        QTRY_VERIFY(group.btnChkPrtFwVer->isEnabled());
        EXPECT_EQ(group.edtPFwCurrVer->text(), QStringLiteral("1.2.9"));
        // The latest-version field shows a language text with {0} replaced by the version, for
        // example 1.2.10.
        EXPECT_EQ(group.edtPFwLastOutVer->text(),
                  ScreenEnv::text(QStringLiteral("Lang_All_00210068_11"))
                      .replace(QStringLiteral("{0}"), QLatin1String(c.latest)));
        EXPECT_EQ(offered, QLatin1String(c.offered));
        // With nothing offered, the first message box must be the up-to-date text.
        if (!*c.offered) {
            EXPECT_EQ(shown.value(0), ScreenEnv::text(QStringLiteral("Lang_All_00210072_11")));
        }
    }
}

TEST(CheckVerDialogs, OnlyWebLinksOpenAndTheBrandSwitchGatesTheDialog)
{
    struct Case {
        const char *link;
        bool opened;
    };
    // Only the https link is opened; the file and mailto links go to the refuse hook with a
    // message instead.
    const Case cases[] = {
        {"https://fw.example/a.bin", true}, {"file:///etc/passwd", false}, {"mailto:x@y", false}};
    for (const Case &c : cases) {
        TfrmCheckPrtFwVer dialog(QStringLiteral("1.2.10"), QString::fromLatin1(c.link));
        QString opened;
        QString refused;
        dialog.openUrl = [&opened](const QUrl &url) {
            opened = url.toString();
            return true;
        };
        dialog.refuse = [&refused](const QString &text) { refused = text; };
        dialog.btnDownPrtFwVer->click();
        // For each link exactly one of the two hooks fires: opened is set only when refused stays
        // empty.
        EXPECT_EQ(!opened.isEmpty(), c.opened) << c.link;
        EXPECT_EQ(refused.isEmpty(), c.opened) << c.link;
    }
    // With the second argument false, the check button is disabled and the current-version field
    // shows a language text in place of a version; with true, the button is enabled.
    TfrmCheckVer closed(ScreenEnv{}, false);
    EXPECT_FALSE(closed.btnCheckPrtFwVer->isEnabled());
    EXPECT_EQ(closed.txtSupport_PFwCurrVer->text(), ScreenEnv::text(QStringLiteral("Lang_All_00010023_11")));
    TfrmCheckVer open(ScreenEnv{}, true);
    EXPECT_TRUE(open.btnCheckPrtFwVer->isEnabled());
}
