// Writing the parameter page to the virtual printer: three settings changed on the
// page, btnSet, the confirmation, and a new read that shows them.
#include "ParamPageFixture.h"

#include "network/TfraSet_Bt_svcmask.h"

#include <QMenu>

#include <algorithm>

namespace
{

class ParamWriteGui : public ParamPageFixture
{
};

} // namespace

TEST_F(ParamWriteGui, ChangedSettingsAreWrittenConfirmedAndReadBack)
{
    connectTo("VX-D220T", 2);
    readPage();
    ASSERT_TRUE(page->btnSet->isEnabled());

    // Typing goes through the edits' filters and range checks.
    QLineEdit *density = find<QLineEdit>("txtDensity");
    density->clear();
    QTest::keyClicks(density, S("1-2 "));
    EXPECT_EQ(density->text(), S("12")) << "signs and blanks never reach the density";
    find<QComboBox>("cmbPrintSpeed")->setCurrentText(S("3"));
    QLineEdit *tearOff = find<QLineEdit>("txtTearOff");
    tearOff->clear();
    QTest::keyClicks(tearOff, S("-7a"));
    EXPECT_EQ(tearOff->text(), S("-7"));

    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    EXPECT_FALSE(page->btnSet->isEnabled());
    ASSERT_TRUE(written.wait(90000));
    EXPECT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(S("The printer is restarting."))) << qPrintable(shown.last());

    density->setText(S("0"));
    tearOff->setText(S("0"));
    readPage();
    EXPECT_EQ(density->text(), S("12"));
    EXPECT_EQ(find<QComboBox>("cmbPrintSpeed")->currentText(), S("3"));
    EXPECT_EQ(tearOff->text(), S("-7"));
}

TEST_F(ParamWriteGui, AFailedCheckShowsItsMessageAndWritesNothing)
{
    connectTo("VX-D220T", 2);
    readPage();
    find<QLineEdit>("txtWPWD")->setText(S("1234567"));
    sim->clearRecords();
    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(10000));
    EXPECT_FALSE(written.first().first().toBool());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("at least 8 characters"))) << qPrintable(shown.first());
    EXPECT_TRUE(sim->recordedFrames().isEmpty());
}

TEST_F(ParamWriteGui, LeavingTheDensityPullsItIntoRange)
{
    connectTo("VX-D220T", 2);
    QLineEdit *density = find<QLineEdit>("txtDensity");
    density->setText(S("31"));
    emit density->editingFinished();
    EXPECT_EQ(density->text(), S("30"));
    density->clear();
    emit density->editingFinished();
    EXPECT_EQ(density->text(), S("0"));
}

TEST_F(ParamWriteGui, AServiceMaskOfThreeCharactersIsRefusedBeforeAnythingIsSent)
{
    connectTo("VX-M400T", 2);
    PrinterJobs jobs;
    TfrmSet_Bt_svcmask window(jobs, &dialogs, PageEnv{});
    sim->clearRecords();
    shown.clear();
    window.frame->edtbt_svcmask->setText(S("00F"));
    window.frame->btnSetbt_svcmask->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("exactly 4 characters"))) << qPrintable(shown.first());

    QSignalSpy done(window.frame, &TfraSet_Bt_svcmask::actionFinished);
    window.frame->edtbt_svcmask->setText(S("001F"));
    window.frame->btnSetbt_svcmaskClick();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(done.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    // The printer takes the frame on its own thread.
    for (int i = 0; i < 500 && sim->value("bt_svcmask") != QByteArray("001F"); ++i)
        QTest::qWait(10);
    EXPECT_EQ(sim->value("bt_svcmask").value_or(QByteArray()), QByteArray("001F"));
}

TEST_F(ParamWriteGui, OnlyTheRowsReadForTheModelAreWritten)
{
    // No ZPL or DPL settings on this model: its prefixes and user codes are never read.
    connectTo("VX-M400T", 2);
    readPage();
    find<QLineEdit>("txtDensity")->setText(S("11"));
    sim->clearRecords();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(90000));
    ASSERT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    const QList<QByteArray> frames = sim->recordedFrames();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const QByteArray &f) { return f.contains("setval \"density\" \"11\""); }));
    for (const QByteArray &frame : frames) {
        for (const char *key : {"control_prefix", "format_prefix", "delimiter_char", "soh_code", "stx_code",
                                "cr_code", "cntby_code"})
            EXPECT_FALSE(frame.contains(key)) << frame.constData();
    }
}

TEST_F(ParamWriteGui, ALinkThatDropsDuringTheWriteShowsWhatWasNotWritten)
{
    connectTo("VX-D220T", 2);
    readPage();
    // The write's own connection breaks a few frames in.
    sim->setFault(vexel::sim::SimFault::disconnectAfter(150));
    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(90000));
    EXPECT_FALSE(written.first().first().toBool());
    ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(S("\n")));
    EXPECT_TRUE(shown.first().contains(S("were not written"))) << qPrintable(shown.first());
    EXPECT_FALSE(shown.first().contains(S("restarting")));
    EXPECT_TRUE(sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
        for (const QByteArrayList &action : p.actions())
            if (action.value(0) == "reset_printer")
                return false;
        return true;
    })) << "no restart after a broken write";
}
