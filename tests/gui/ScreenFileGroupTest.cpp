// The display files group hosted alone: a logo download shows the transfer and then the
// installation on their own bars and ends with the logo stored and the success box; a
// picture too wide for the display is refused at the choice; the erase says what the
// printer did.
#include "ScreenGroupHost.h"

#include "firmware/LogoImage.h"
#include "firmware/ScreenFileGroup.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace
{

class ScreenFileGroupTest : public ScreenGroupHost
{
protected:
    QString picture(const char *name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
};

} // namespace

TEST_F(ScreenFileGroupTest, ALogoIsTransferredInstalledAndErased)
{
    ScreenFileGroup group(env);
    group.convertedPicture = dir.filePath(QStringLiteral("CBT.png"));
    group.show();
    ASSERT_EQ(group.ComboBox1->count(), 2) << "a text-frame printer is offered the logo";
    group.ComboBox1->setCurrentIndex(1);
    EXPECT_FALSE(group.Edit2->isHidden());
    EXPECT_TRUE(group.cmbDFUType->isHidden());

    // Too wide for the display: refused at the choice, nothing taken.
    EXPECT_FALSE(group.ChooseFile(picture("wide.png", 321, 20)));
    EXPECT_EQ(shown.takeLast(), ScreenEnv::text(QStringLiteral("_E_PTW")));
    EXPECT_TRUE(group.Edit1->text().isEmpty());

    ASSERT_TRUE(group.ChooseFile(picture("logo.png", 64, 40)));
    group.Edit2->setText(QStringLiteral("4"));
    group.Button4->click();
    EXPECT_EQ(group.Button4->text(), ScreenEnv::text(QStringLiteral("msgCC")));
    EXPECT_FALSE(group.Button1->isEnabled()) << "the choice is locked while the download runs";
    QTRY_VERIFY(group.pU->isVisible() || !jobs.Busy());
    waitIdle();
    ASSERT_TRUE(failed.isEmpty()) << qPrintable(failed.join(QLatin1Char('\n')));
    EXPECT_EQ(shown.last(), ScreenEnv::text(QStringLiteral("_DownloadSuccess")));
    QFile png(group.convertedPicture);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.screen().logo("4"); }),
              LogoImageFromPng(png.readAll()));
    EXPECT_EQ(group.Button4->text(), ScreenEnv::text(QStringLiteral("msgDL")));
    EXPECT_TRUE(group.Button1->isEnabled());

    group.Button5->click();
    waitIdle();
    EXPECT_EQ(shown.last(), ScreenEnv::text(QStringLiteral("msgDS")));
    EXPECT_FALSE(sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.screen().logo("4"); }));
    group.Button5->click();
    waitIdle();
    ASSERT_EQ(failed.size(), 1) << "erasing a logo the printer does not hold fails";
    EXPECT_EQ(failed.first(), ScreenEnv::text(QStringLiteral("Lang_Screen_EraseRefused")));
}
