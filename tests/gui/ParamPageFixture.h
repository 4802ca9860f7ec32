#pragma once
// The main window beside an in-process virtual printer of one house model, with the
// parameter page found and its network port pointed at that printer.

#include "GuiFixture.h"

#include "SimServer.h"
#include "base/PrinterJobs.h"
#include "params/ParamPageWidget.h"
#include "protocol/CommandLayer.h"
#include "ui/PrinterPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class ParamPageFixture : public GuiFixture
{
protected:
    static QString S(const char *t) { return QString::fromLatin1(t); }

    void connectTo(const char *model, int generation, const QStringList &args = {QStringLiteral("-EN")})
    {
        vexel::sim::SimConfig config;
        config.model = model;
        config.generation = generation;
        sim = std::make_unique<vexel::sim::SimServer>(config);
        ASSERT_TRUE(sim->start());
        start(args);
        QComboBox *models = window->Printer()->ComboBox5;
        const int index = models->findText(S(model));
        QStringList names;
        for (int i = 0; i < models->count(); ++i)
            names << models->itemText(i);
        ASSERT_GE(index, 0) << model << " in " << qPrintable(names.join(S(",")));
        models->setCurrentIndex(index);
        // The model change restores the model's own interface (USB, as none is stored).
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
        usePort(QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort()));
        page = window->findChild<ParamPageWidget *>();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->CurrentModel(), S(model));
    }
    void readPage()
    {
        QSignalSpy finished(page, &ParamPageWidget::readFinished);
        page->btnGet->click();
        ASSERT_TRUE(finished.wait(90000));
        EXPECT_TRUE(finished.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    }
    void TearDown() override
    {
        GuiFixture::TearDown();
        if (sim)
            sim->stop();
    }
    template <typename T> T *find(const char *name) const { return page->findChild<T *>(S(name)); }
    /// What a combo or an edit of the page shows.
    QString text(const char *name) const
    {
        if (auto *combo = find<QComboBox>(name))
            return combo->currentText();
        auto *edit = find<QLineEdit>(name);
        return edit ? edit->text() : S("<missing>");
    }

    std::unique_ptr<vexel::sim::SimServer> sim;
    ParamPageWidget *page = nullptr;
};
