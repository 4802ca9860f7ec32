// The parameter page against the virtual printer: btnGet reads every row into the
// controls, with the read and write buttons disabled while the read runs.
#include "GuiFixture.h"

#include "SimServer.h"
#include "params/ParamPageWidget.h"
#include "ui/PrinterPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

QString S(const char *t)
{
    return QString::fromLatin1(t);
}

class ParamPageGui : public GuiFixture
{
protected:
    void readFrom(const char *model, int generation)
    {
        vexel::sim::SimConfig config;
        config.model = model;
        config.generation = generation;
        sim = std::make_unique<vexel::sim::SimServer>(config);
        ASSERT_TRUE(sim->start());
        start();
        QComboBox *models = window->Printer()->ComboBox5;
        const int index = models->findText(S(model));
        QStringList names;
        for (int i = 0; i < models->count(); ++i)
            names << models->itemText(i);
        ASSERT_GE(index, 0) << model << " in " << qPrintable(names.join(S(",")));
        models->setCurrentIndex(index);
        // The model change restores the model's own interface (USB, as none is stored).
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
        Cmd().CurrentPortSetting = QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort());
        page = window->findChild<ParamPageWidget *>();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->CurrentModel(), S(model));

        QSignalSpy finished(page, &ParamPageWidget::readFinished);
        page->btnGet->click();
        EXPECT_FALSE(page->btnGet->isEnabled());
        EXPECT_FALSE(page->btnSet->isEnabled());
        ASSERT_TRUE(finished.wait(90000));
        EXPECT_TRUE(finished.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    }
    void TearDown() override
    {
        GuiFixture::TearDown();
        if (sim)
            sim->stop();
    }
    QString text(const char *name) const
    {
        if (auto *combo = page->findChild<QComboBox *>(S(name)))
            return combo->currentText();
        auto *edit = page->findChild<QLineEdit *>(S(name));
        return edit ? edit->text() : S("<missing>");
    }

    std::unique_ptr<vexel::sim::SimServer> sim;
    ParamPageWidget *page = nullptr;
};

} // namespace

TEST_F(ParamPageGui, ReadShowsThePrintersValuesInTheControls)
{
    readFrom("VX-I650V", 2);
    EXPECT_EQ(text("cmbDpi"), S("300"));
    EXPECT_EQ(text("txtMaxiMumLen"), S("169")); // 2000 dots at 300 dpi
    EXPECT_EQ(text("cmbProtocol"), S("AUTO")); // no TSPL on this model: the list default
    EXPECT_EQ(text("txtDensity"), S("8"));
    EXPECT_EQ(text("txtIP1"), S("192"));
    EXPECT_EQ(text("txtIP4"), S("100"));
    EXPECT_TRUE(page->btnGet->isEnabled());
    EXPECT_TRUE(page->btnSet->isEnabled());
    EXPECT_FALSE(page->pnlReading->isVisible());
    // Every row is a control of the core page with the same value.
    EXPECT_EQ(text("txtMaxiMumLen"), page->Page().row(S("txtMaxiMumLen"))->shownValue());
}

TEST_F(ParamPageGui, KeyNumberPrinterReadsIntoTheSameControls)
{
    readFrom("VX-I600V", 1);
    EXPECT_EQ(text("cmbDpi"), S("203"));
    EXPECT_EQ(text("txtMaxiMumLen"), S("250"));
    EXPECT_EQ(text("txtIP1"), S("192")); // the printer keeps it last part first
    EXPECT_EQ(text("txtIP4"), S("100"));
    EXPECT_TRUE(page->btnSet->isEnabled());
}
