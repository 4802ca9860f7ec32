// The parameter page's files and the production-line window against the virtual
// printer: a saved page comes back on load, the overwrite question names the file
// really written, and TForm5 writes the maker name it was given.
#include "ParamPageFixture.h"

#include "SimServer.h"
#include "VirtualPrinter.h"
#include "lang/LangFile.h"
#include "params/TForm4.h"
#include "params/TForm5.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>

namespace
{
// An empty subclass that gives this suite its own name.
class ParamFileGui : public ParamPageFixture
{
};
} // namespace

TEST_F(ParamFileGui, SavedPageComesBackOnLoadAndTheQuestionIsAboutThePrtFile)
{
    connectTo("VX-D220T", 2);
    readPage();
    const QString density = text("txtDensity");
    ASSERT_FALSE(density.isEmpty());
    QStringList asked;
    // The dialog hooks are replaced by lambdas, so no file dialog opens. asked records every
    // overwrite question.
    page->fileDialogs.confirmOverwrite = [&asked](const QString &path) {
        asked << path;
        return true;
    };
    // The chosen name ends in .txt, but the page writes line.prt beside it. An existing line.txt
    // therefore raises no question and keeps its 0 bytes, while the second save asks about
    // line.prt.
    const QString chosen = folder.program() + S("line.txt");
    page->fileDialogs.saveName = [chosen] { return chosen; };
    QFile(folder.program() + S("line.txt")).open(QIODevice::WriteOnly); // a file the save must not touch
    page->btnSave->click();
    EXPECT_TRUE(asked.isEmpty()) << "line.txt exists, line.prt does not: nothing to ask";
    ASSERT_TRUE(QFile::exists(folder.program() + S("line.prt")));
    EXPECT_EQ(QFile(folder.program() + S("line.txt")).size(), 0);
    page->btnSave->click();
    EXPECT_EQ(asked, QStringList{folder.program() + S("line.prt")});

    find<QLineEdit>("txtDensity")->setText(S("3"));
    const int speed = find<QComboBox>("cmbPrintSpeed")->currentIndex();
    // Flipping between index 0 and 1 makes sure the speed differs from the saved one before the
    // load.
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(speed == 0 ? 1 : 0);
    page->fileDialogs.openName = [this] { return folder.program() + S("line.prt"); };
    page->btnLoad->click();
    EXPECT_EQ(text("txtDensity"), density);
    EXPECT_EQ(find<QComboBox>("cmbPrintSpeed")->currentIndex(), speed);
    EXPECT_TRUE(page->btnSet->isEnabled());
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(S("\n")));

    // A file with a bad index loads nothing and names the key.
    QFile file(folder.program() + S("line.prt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "_Speed=x" makes that value unreadable as an index. The load must then change nothing, so
    // density stays 3, and one message names the key.
    const QByteArray bad = file.readAll().replace("_Speed=", "_Speed=x");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bad);
    file.close();
    find<QLineEdit>("txtDensity")->setText(S("3"));
    page->btnLoad->click();
    EXPECT_EQ(text("txtDensity"), S("3"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("_Speed"))) << qPrintable(shown.first());
}

TEST_F(ParamFileGui, ProductionWindowWritesTheCheckedMakerName)
{
    connectTo("VX-D220T", 2);
    QFile makers(folder.program() + S("Manufacturer.txt"));
    ASSERT_TRUE(makers.open(QIODevice::WriteOnly));
    // The makers file has two lines ending in CR LF.
    makers.write("Vexel\r\nAcme Labels\r\n");
    makers.close();
    TForm5 form(window->Jobs(), &dialogs, LivePageEnv(S("VX-D220T"), 2, true, false), folder.program(), page);
    QSignalSpy read(&form, &TForm5::readFinished);
    // The form starts reading from the printer itself. readFinished carries whether the read
    // succeeded.
    ASSERT_TRUE(read.wait(60000));
    EXPECT_TRUE(read.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    EXPECT_EQ(form.ComboBox1->currentText(), S("Vexel")) << "the printer's maker is selected";

    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(S("Acme Labels")));
    form.CheckBox1->setChecked(true);
    QSignalSpy written(&form, &TForm5::writeFinished);
    form.btnIPOK->click();
    ASSERT_TRUE(written.wait(60000));
    EXPECT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    EXPECT_TRUE(form.SettingsApplied);
    // The last frame may still be on its way through the link when the job has ended.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return sim->value("company").value_or(QByteArray()) == QByteArray("Acme Labels"); }, 10000))
        << sim->value("company").value_or(QByteArray()).constData();
}

TEST_F(ParamFileGui, LoadAndVerifyNamesTheSettingThatDidNotStick)
{
    connectTo("VX-D220T", 2);
    readPage();
    page->fileDialogs.saveName = [this] { return folder.program() + S("line.prt"); };
    page->btnSave->click();
    // The printer's density now differs from the file. The Ignore setting makes the printer drop
    // the density write, so the verify step finds that row unchanged.
    sim->setValue("density", "5"); // the printer now differs from the file in one row
    sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
        p.setStubborn("density", vexel::sim::VirtualPrinter::Stubborn::Ignore);
    });
    page->fileDialogs.openName = [this] { return folder.program() + S("line.prt"); };
    QSignalSpy verified(page, &ParamPageWidget::verifyFinished);
    page->LoadAndVerify();
    ASSERT_TRUE(verified.wait(90000));
    EXPECT_FALSE(verified.first().first().toBool());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("did not stick"))) << qPrintable(shown.first());
    // "ensity" matches the row's name with either capital or small initial.
    EXPECT_TRUE(shown.first().contains(S("ensity"))) << "the row is named: " << qPrintable(shown.first());
    EXPECT_EQ(text("txtDensity"), S("5")) << "the page shows what the printer holds";
}

TEST_F(ParamFileGui, ListEditorTrimsRefusesDoublesAndBadNamesAndSavesEachChange)
{
    start();
    TForm4 editor(LangText(S("lblFactoryName")), QString(), folder.program(), &dialogs);
    const auto add = [&editor](const QString &name) {
        editor.Edit1->setText(name);
        editor.btnIPOK->click();
    };
    // The padded name is stored trimmed. The repeat is refused as a double, and "A]B" is refused
    // as a bad name. That gives one item and two messages.
    add(S("  Acme  "));
    add(S("Acme"));
    add(S("A]B"));
    ASSERT_EQ(editor.ListBox1->count(), 1);
    EXPECT_EQ(editor.ListBox1->item(0)->text(), S("Acme"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.at(0).endsWith(QString::fromUtf8("添加的项目已存在！")));
    EXPECT_TRUE(shown.at(1).contains(S("A]B")));
    QFile file(folder.program() + S("Manufacturer.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds just "Acme", with no line ending.
    EXPECT_EQ(file.readAll(), QByteArray("Acme"));
    file.close();
    editor.ListBox1->setCurrentRow(0);
    editor.Button1->click(); // the question is answered OK
    EXPECT_EQ(editor.ListBox1->count(), 0);
    EXPECT_EQ(QFile(folder.program() + S("Manufacturer.txt")).size(), 0);
}

TEST_F(ParamFileGui, FactoryWriteKeepsTheModelsDefaultsAndTheModelBringsThemBack)
{
    connectTo("VX-D220T", 2, {S("-Factory")});
    readPage();
    // Button9 is visible on the page only under -Factory.
    ASSERT_TRUE(page->Button9->isVisibleTo(page));
    find<QLineEdit>("txtDensity")->setText(S("11"));
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(90000));
    ASSERT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    QFile store(folder.program() + S("DefaultSettings.ini"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray stored = store.readAll();
    EXPECT_TRUE(stored.startsWith("[VX-D220T]")) << stored.left(40).constData();
    // The write stores the model's defaults under a [VX-D220T] section. ApplyModel then brings
    // back 11 over the edited 3.
    EXPECT_TRUE(stored.contains("\n_Density=11\n"));

    find<QLineEdit>("txtDensity")->setText(S("3"));
    page->ApplyModel(S("VX-D220T"));
    EXPECT_EQ(text("txtDensity"), S("11"));
}
