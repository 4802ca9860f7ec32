// The rules around writing: key filters, range pulling on leaving an edit, the input
// check in its order, the Bluetooth name encoding, the service-mask check and the
// masking of secrets in traces and log lines.
#include "PageFixture.h"

#include "link/WireSecrets.h"
#include "link/WireTrace.h"
#include "network/BtFunctions.h"
#include "model/BtNameCodec.h"
#include "params/InputCheck.h"
#include "params/InputFilters.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Messages as "key|arg,arg" so a test sees which text and what was filled in.
QString lookup(const QString &key)
{
    // Keys with this prefix use a {0} placeholder, so the AP case shows which word went into it.
    if (key.startsWith(QLatin1String("Lang_All_00010014")))
        return key + QStringLiteral("|{0}");
    // These two are words filled into other messages, so they are returned bare and the expected
    // texts name them plainly.
    if (key == QLatin1String("Lang_Word_PaperWidth") || key == QLatin1String("Lang_All_00210128_15"))
        return key; // words filled into other messages
    // Every other key gets three numbered placeholders. An argument left unfilled stays visible,
    // as in "Lang_Density_Range|0,30,%3".
    return key + QStringLiteral("|%1,%2,%3");
}

ParamPage pageFor(QStringList features, QStringList groups = {})
{
    // A generation-2 test model with the given features and groups; density 8 keeps the density
    // rule from failing every case.
    ParamPage page;
    page.SetUpForModel(EnvOf("VX-TEST", 2, std::move(features), std::move(groups)));
    page.row(S("txtDensity"))->text = S("8");
    return page;
}

} // namespace

TEST(WriteRules, KeyFiltersTakeOnlyTheirCharacters)
{
    struct Case {
        const char *control;
        const char *accepted, *refused;
    };
    // Backspace passes every filter listed, and carriage return passes only tear-off and vertical
    // offset. Space is refused by all but the Wi-Fi key, and the density filter takes letters as
    // well as digits.
    const Case cases[] = {
        {"txtDensity", "09azAZ\b", "-. \r"},
        {"txtIP3", "09aZ\b", "-. "},
        {"txtTearOff", "-09\b\r\x7f", "a. "},
        {"txt2VerticalOffset", "-09\b\r\x7f", "a+"},
        {"txtWPWD", " ~\x7f\b!", "\x1f\xe9"},
        {"txtWName", "09az\b", " !"}, // without a name feature: the number-and-letter set
    };
    for (const Case &c : cases) {
        const KeyFilter filter = FilterOfControl(S(c.control));
        // Each character is tested on its own and reported by its code on failure, since several
        // are control characters.
        for (const QChar k : QString::fromLatin1(c.accepted))
            EXPECT_TRUE(FilterAccepts(filter, k)) << c.control << " refuses " << int(k.unicode());
        for (const QChar k : QString::fromLatin1(c.refused))
            EXPECT_FALSE(FilterAccepts(filter, k)) << c.control << " takes " << int(k.unicode());
    }
    // The second argument picks the name feature. With 1, a space is taken but é is not; with 2, a
    // character outside Latin-1 is taken too.
    EXPECT_FALSE(FilterAccepts(FilterOfControl(S("txtWName"), 1), QChar(0xE9)));
    EXPECT_TRUE(FilterAccepts(FilterOfControl(S("txtWName"), 1), QLatin1Char(' ')));
    EXPECT_TRUE(FilterAccepts(FilterOfControl(S("txtWName"), 2), QChar(0x4E2D)));
    // This filter refuses the minus sign.
    EXPECT_FALSE(FilterAccepts(KeyFilter::CheckImportNumberOfOld1, QLatin1Char('-')));
}

TEST(WriteRules, LeavingAnEditPullsItsValueIntoRange)
{
    // Each case is control, typed text, then the text after leaving the edit. Values past a bound
    // become the bound, and empty density or tear-off becomes 0. Text that is not a number, like
    // "ab", stays as typed, and an empty maximum length stays empty.
    const char *cases[][3] = {
        {"txtDensity", "31", "30"},
        {"txtDensity", "-1", "0"},
        {"txtDensity", "", "0"},
        {"txtTearOff", "", "0"},
        {"txtTearOff", "121", "120"},
        {"txtTearOff", "-121", "-120"},
        {"txtZLeftPosition", "10000", "9999"},
        {"txtl2Density", "0", "1"},
        {"txtl2Density", "6", "5"},
        {"txt2BuzzerVolume", "4", "3"},
        {"txt2HorizontalOffset", "-11", "-10"},
        {"txt2VerticalOffset", "19", "18"},
        {"txtDensity", "12", "12"},
        {"txtDensity", "ab", "ab"},
        {"txtMaxiMumLen", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckValue(S(c[0]), S(c[1])), S(c[2])) << c[0] << " '" << c[1] << "'";
}

TEST(WriteRules, InputCheckStopsAtTheFirstFailingRuleWithItsMessage)
{
    struct Case {
        const char *what;
        QStringList features;
        std::function<void(ParamPage &)> change;
        const char *message; // empty: the check passes
    };
    // The Bluetooth PIN feature; without it, a 3-digit PIN passes, and a PIN of spaces passes even
    // with it.
    const QStringList bt = {S("FTNNo_Bluetooth_0_Pwd")};
    // Each case changes one row from a valid page and expects only that rule's message, or an
    // empty message when the check must pass.
    const Case cases[] = {
        {"plain page", {}, [](ParamPage &) {}, ""},
        {"length not a number",
         {S("FTNNo_ZdzccdfwType1")},
         [](ParamPage &p) { p.row(S("txtMaxiMumLen"))->text = S("1.5"); },
         "Lang_MaxiMumLen_IsNotNum|%1,%2,%3"},
        {"density letters",
         {},
         [](ParamPage &p) { p.row(S("txtDensity"))->text = S("x"); },
         "Lang_Density_Range|0,30,%3"},
        {"density above the range",
         {},
         [](ParamPage &p) { p.row(S("txtDensity"))->text = S("31"); },
         "Lang_Density_Range|0,30,%3"},
        {"PIN of 3", bt, [](ParamPage &p) { p.row(S("txtBTPWD"))->text = S("123"); },
         "Lang_Word_BtPwd_IsNotValid|4,%2,%3"},
        {"PIN of 3 without the feature", {}, [](ParamPage &p) { p.row(S("txtBTPWD"))->text = S("123"); }, ""},
        {"empty PIN", bt, [](ParamPage &p) { p.row(S("txtBTPWD"))->text = S("  "); }, ""},
        {"Wi-Fi key of 7",
         {},
         [](ParamPage &p) { p.row(S("txtWPWD"))->text = S("1234567"); },
         "Lang_Word_WifiPwdLenMin|8,%2,%3"},
        {"Wi-Fi key of 21",
         {},
         [](ParamPage &p) { p.row(S("txtWPWD"))->text = QString(21, QLatin1Char('k')); },
         "Lang_Word_WifiPwdLenMax|20,%2,%3"},
        {"empty Wi-Fi key", {}, [](ParamPage &p) { p.row(S("txtWPWD"))->text.clear(); }, ""},
        {"both switches on",
         {S("FTNNo_NetOrWifiSwitchOn__Type1"), S("FTNNo_eth_Switch_1"), S("FTNNo_wlan_Switch_1")},
         [](ParamPage &p) {
             // Index 0 in both switch combos, with the three features present, trips the rule that
             // both may not be on together.
             p.row(S("cmbNetSwitch"))->combo.index = 0;
             p.row(S("cmbWSwitch"))->combo.index = 0;
         },
         "Lang_Word_NetOrWifiSwitchOn|%1,%2,%3"},
        {"AP without the password choice",
         {S("FTNNo_wlan_key_require_1")},
         [](ParamPage &p) {
             p.SelectByCode(S("cmbWifiMode"), S("AP"));
             // Index -1 leaves the password choice unselected while AP mode is chosen.
             p.row(S("cmbWifiAP_PwdNeeded"))->combo.index = -1;
         },
         "Lang_All_00010014_11|Lang_All_00210128_15"},
        {"paper width missing",
         {S("FTNNo_PaperWidth_1")},
         [](ParamPage &p) { p.row(S("txtDLabelWidth"))->text.clear(); },
         "Lang_Word_PleaseInput2|Lang_Word_PaperWidth,%2,%3"},
        {"paper width too wide",
         {S("FTNNo_PaperWidth_1")},
         [](ParamPage &p) { p.row(S("txtDLabelWidth"))->text = S("600"); }, // 4800 dots at 203 dpi
         "Lang_Word_NumRange2|Lang_Word_PaperWidth,0,4080"},
    };
    for (const Case &c : cases) {
        ParamPage page = pageFor(c.features);
        // Paper width 104 is set in every case before its change, so only the two paper width
        // cases fail on it.
        page.row(S("txtDLabelWidth"))->text = S("104");
        c.change(page);
        // r.ok must be true exactly when the case's message is empty, and a failure must carry
        // that message.
        const InputCheckResult r = CheckInput(page, lookup);
        EXPECT_EQ(r.ok, QByteArray(c.message).isEmpty()) << c.what;
        if (!r.ok) {
            EXPECT_EQ(r.message, S(c.message)) << c.what;
        }
    }
}

TEST(WriteRules, CheckTrimsThePasswordsInPlace)
{
    // The check trims surrounding spaces from both passwords in the page itself, so the values
    // written afterwards are the trimmed ones.
    ParamPage page = pageFor({S("FTNNo_Bluetooth_0_Pwd")});
    page.row(S("txtWPWD"))->text = S(" secret-key ");
    page.row(S("txtBTPWD"))->text = S(" 1234 ");
    EXPECT_TRUE(CheckInput(page, lookup).ok);
    EXPECT_EQ(page.row(S("txtWPWD"))->text, S("secret-key"));
    EXPECT_EQ(page.row(S("txtBTPWD"))->text, S("1234"));
}

TEST(WriteRules, BluetoothNamesTravelUrlFormEncoded)
{
    // Space becomes +, comma and tilde are percent-encoded, @!$'()*-._ stay as they are, and
    // non-ASCII goes as its UTF-8 bytes.
    EXPECT_EQ(FormEncodeName(S("Shop A,B")), QByteArray("Shop+A%2CB"));
    EXPECT_EQ(FormEncodeName(S("a@b!$'()*-._~")), QByteArray("a@b!$'()*-._%7E"));
    EXPECT_EQ(FormEncodeName(S("标签")), QByteArray("%E6%A0%87%E7%AD%BE"));
    // Decoding undoes encoding, including a literal % sign.
    for (const char *name : {"Shop A,B", "标签 1", "100% ok"})
        EXPECT_EQ(FormDecodeName(FormEncodeName(S(name))), S(name));
}

TEST(WriteRules, ServiceMaskNeedsFourCharacters)
{
    // Only exactly four characters pass; three, five and none all fail.
    EXPECT_TRUE(BtServiceMaskValid(S("000F")));
    for (const char *mask : {"", "00F", "000F0"})
        EXPECT_FALSE(BtServiceMaskValid(S(mask))) << mask;
}

TEST(WriteRules, SecretsAreMaskedWhileTheirScopeLives)
{
    const QByteArray frame = "setval \"wlan_ssid\" \"hunter22\"";
    {
        // While this scope lives, its values are starred in written frames one star per byte,
        // while MaskSecrets on log text writes a fixed four stars.
        const WireSecretScope scope({"hunter22", ""});
        EXPECT_EQ(MaskWrittenSecrets(frame), QByteArray("setval \"wlan_ssid\" \"********\""));
        EXPECT_EQ(MaskSecrets(S("setval wlan_key = hunter22")), S("setval wlan_key = ****"));
        // Replies are left alone until a scope is opened with its second argument true.
        EXPECT_EQ(MaskReadSecrets("reply"), QByteArray("reply"));
        const WireSecretScope replies({}, true);
        EXPECT_EQ(MaskReadSecrets("hunter22"), QByteArray("********"));
    }
    // Once both scopes have ended, nothing is masked.
    EXPECT_EQ(MaskWrittenSecrets(frame), frame);
    EXPECT_EQ(MaskReadSecrets("hunter22"), QByteArray("hunter22"));
}

namespace {
// Lines captured by the handler, read after the handler is restored.
QStringList traced;
void captureTrace(QtMsgType, const QMessageLogContext &, const QString &message)
{
    traced << message;
}
} // namespace

TEST(WriteRules, TheWireTraceShowsStarsWhereTheKeyTravels)
{
    // Enables the wire debug category so that TraceWrite emits lines, and routes those lines into
    // traced.
    QLoggingCategory::setFilterRules(QStringLiteral("vexel.wire.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
    traced.clear();
    // The name is no secret: only the scope says that this value is.
    const QByteArray frame = "setval \"wlan_ssid\" \"Hunter-22\"";
    WireSecretWatch port;
    {
        const WireSecretScope scope({"Hunter-22"});
        // One trace inside the scope and one after it, so the two lines differ only by the
        // masking.
        TraceWrite(port, frame.constData(), int(frame.size()));
    }
    TraceWrite(port, frame.constData(), int(frame.size()));
    // The previous handler and the filter rules are restored before the asserts, so a failure
    // cannot leave them changed.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(traced.size(), 2);
    EXPECT_FALSE(traced.at(0).contains(S("Hunter"))) << qPrintable(traced.at(0));
    // 2A is the byte value of '*'.
    EXPECT_TRUE(traced.at(0).contains(S("2A 2A 2A"))); // the stars as bytes
    EXPECT_TRUE(traced.at(1).contains(S("Hunter"))) << "outside the scope the trace is untouched";
}
