// The parameter page against the virtual printer: btnGet reads every row into the
// controls, with the read and write buttons disabled while the read runs.
#include "ParamPageFixture.h"

#include "lang/LangFile.h"

#include <QLabel>
#include <QMap>
#include <QTest>

namespace
{

class ParamPageGui : public ParamPageFixture
{
protected:
    /// Reads the page, checking that both buttons are off while the read runs.
    void readFrom(const char *model, int generation)
    {
        connectTo(model, generation);
        if (HasFatalFailure())
            return;
        QSignalSpy finished(page, &ParamPageWidget::readFinished);
        page->btnGet->click();
        EXPECT_FALSE(page->btnGet->isEnabled());
        EXPECT_FALSE(page->btnSet->isEnabled());
        ASSERT_TRUE(finished.wait(90000));
        EXPECT_TRUE(finished.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    }
};

} // namespace

TEST_F(ParamPageGui, ReadShowsThePrintersValuesInTheControls)
{
    readFrom("VX-I650V", 2);
    EXPECT_EQ(text("cmbDpi"), S("300"));
    EXPECT_EQ(text("txtMaxiMumLen"), S("169")); // 2000 dots at 300 dpi
    EXPECT_EQ(text("cmbProtocol"), S("AUTO"));  // no TSPL on this model: the list default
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

TEST_F(ParamPageGui, ALanguageSwitchKeepsWhatWasReadAndTheSetButton)
{
    readFrom("VX-I650V", 2);
    // Every combo that shows a read value keeps its place in the list; edits keep their text.
    QMap<QString, int> combos;
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (combo->currentIndex() >= 0 && !combo->objectName().isEmpty())
            combos.insert(combo->objectName(), combo->currentIndex());
    }
    ASSERT_GE(combos.size(), 4);
    const QString density = text("txtDensity");
    ASSERT_TRUE(page->btnSet->isEnabled());

    QComboBox *languages = window->Printer()->cbbLanguageList;
    languages->setCurrentIndex(0); // simplified Chinese
    emit languages->activated(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    EXPECT_EQ(CurrentLangID(), S("2052"));

    for (auto it = combos.cbegin(); it != combos.cend(); ++it)
        EXPECT_EQ(find<QComboBox>(qPrintable(it.key()))->currentIndex(), it.value()) << qPrintable(it.key());
    EXPECT_EQ(text("txtDensity"), density);
    EXPECT_TRUE(page->btnSet->isEnabled());
    // The range beside the density speaks the new language too.
    auto *range = find<QLabel>("Label7");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text(), QStringLiteral("0 至 30"));
}
