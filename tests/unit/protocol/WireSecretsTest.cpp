// Secrets are recognised in the frames themselves: whoever sends a Wi-Fi key or a PIN,
// the trace shows stars while the printer gets the value.
#include "link/WireSecrets.h"
#include "CommandLayerFixture.h"
#include "TraceDump.h"
#include "link/WireTrace.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

#include <QLoggingCategory>

namespace
{

// Builds a setkey or getkey frame for the cases below. A set frame's value is padded with zero
// bytes up to KeyTextLength, so the field the printer receives is always KeyTextLength bytes long;
// a get frame carries only the head.
QByteArray keyFrame(bool set, quint8 zone, quint16 key, const QByteArray &value = {})
{
    QByteArray padded = value;
    if (set)
        padded.append(QByteArray(KeyTextLength - value.size(), '\0'));
    return CommandLayer::KeyFrameHead(set, zone, key, quint8(KeyTextLength)) + padded;
}

// Takes the frame by value, so the case's own frame stays as it was. Each occurrence of the value
// becomes the same number of stars, which keeps the frame's length.
QByteArray starred(QByteArray frame, const QByteArray &value)
{
    return frame.replace(value, QByteArray(value.size(), '*'));
}

TEST(WireSecrets, SecretValuesAreStarredByTheFrameTheyTravelIn)
{
    const QByteArray v = "Garden-Key-42";
    // For key frames the whole padded field, zero bytes included, is expected as stars, not just
    // the visible text.
    const QByteArray field = v + QByteArray(KeyTextLength - v.size(), '\0'); // a key frame's whole value
    struct Case {
        const char *what;
        QByteArray frame;
        QByteArray starredBytes; // empty: the frame shows as it is
        bool asks;
    };
    // Cases with asks true but no starred bytes are reads: they name a secret key yet carry no
    // value to hide. The wlan_ssid and key 124 frames carry the very same value and stay as they
    // are, so hiding goes by the key in the frame, not by the value's bytes.
    const QList<Case> cases = {
        {"setval wlan_key", CommandLayer::SetValueFrame(Key::wlan_key, v), v, true},
        {"setval bt_pwd", CommandLayer::SetValueFrame(Key::bt_pwd, v), v, true},
        {"setval lcd_pwd", CommandLayer::SetValueFrame(Key::lcd_pwd, v), v, true},
        {"setkey 125 zone 1", keyFrame(true, 1, KeyNo::WlanKeyB, v), field, true},
        {"setkey 123 zone 0", keyFrame(true, 0, KeyNo::WlanKeyA, v), field, true},
        {"setkey 105", keyFrame(true, 1, KeyNo::BtPwd, v), field, true},
        {"typed in the console, unquoted", CommandPrefix + "setval wlan_key " + v + "\r\n", v, true},
        {"behind another frame",
         CommandLayer::GetValueFrame(Key::dpi) + CommandLayer::SetValueFrame(Key::wlan_key, v), v, true},
        {"getval wlan_key", CommandLayer::GetValueFrame(Key::wlan_key), {}, true},
        {"getkey 125", keyFrame(false, 1, KeyNo::WlanKeyB), {}, true},
        {"getkey 105", keyFrame(false, 0, KeyNo::BtPwd), {}, true},
        {"setval wlan_ssid", CommandLayer::SetValueFrame(Key::wlan_ssid, v), {}, false},
        {"setkey 124 (the name)", keyFrame(true, 1, KeyNo::WlanSsidB, v), {}, false},
        {"getval dpi", CommandLayer::GetValueFrame(Key::dpi), {}, false},
    };
    for (const Case &c : cases) {
        const SecretScan scan = ScanForSecrets(c.frame);
        EXPECT_EQ(scan.shown, c.starredBytes.isEmpty() ? c.frame : starred(c.frame, c.starredBytes))
            << c.what;
        EXPECT_EQ(scan.asksForSecret, c.asks) << c.what;
        // The masking helper must agree byte for byte with the shown text of the scan.
        EXPECT_EQ(MaskWrittenSecrets(c.frame), scan.shown) << c.what;
    }
}

// Checks both secret lists against the vocabulary and the key number table, then that each
// numbered key in the table is secret just when the text key named as its twin is.
TEST(WireSecrets, EverySecretKeyIsOneTheVocabularyKnowsInBothFrameFamilies)
{
    for (const QByteArray &key : SecretTextKeys())
        EXPECT_TRUE(FindVocabulary(QString::fromLatin1(key)).has_value()) << key.constData();
    for (const quint16 number : SecretKeyNumbers())
        EXPECT_TRUE(FindKeyNumber(number).has_value()) << number;
    // A key number is secret exactly when its text twin is: a new one cannot slip past.
    for (const KeyNumberInfo &info : KeyNumberTable())
        EXPECT_EQ(SecretKeyNumbers().contains(info.number), SecretTextKeys().contains(QByteArray(info.twin)))
            << info.number;
}

// Filled by captureTrace with each message of the wire category; SetUp empties it so a test sees
// only its own trace.
QStringList traced;
void captureTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Messages of any other category are dropped here and are not passed on to the previous
    // handler.
    if (qstrcmp(context.category, "vexel.wire") == 0)
        traced << message;
}

class WireSecretsTrace : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        // ForgetSeenSecrets runs both here and in TearDown, so no test starts from state another
        // test left behind.
        ForgetSeenSecrets();
        traced.clear();
        // Turns on debug output for the one category captureTrace keeps; TearDown clears the rules
        // again.
        QLoggingCategory::setFilterRules(QStringLiteral("vexel.wire.debug=true"));
        // The handler being replaced is kept so TearDown can put it back.
        m_previous = qInstallMessageHandler(captureTrace);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        ForgetSeenSecrets();
        CommandLayerTest::TearDown();
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(WireSecretsTrace, NoCallerCanForgetIt)
{
    const QString key = QStringLiteral("Garden-Key-42");
    open();
    // No scope anywhere: the command layer as every window and the command line call it.
    cmd.SetValueExact(Key::wlan_key, key);
    link.answer(key.toLatin1() + "\r\n");
    int count = 0;
    // startsWith allows for the CR LF the answer carries after the key.
    EXPECT_TRUE(cmd.GetValue(Key::wlan_key, count).startsWith(key)) << "the caller gets it";
    bool ok = false;
    cmd.SetKeyText(KindText, ok, KeyNo::WlanKeyB, key, KeyTextLength);
    link.answer(key.toLatin1());
    QString text;
    cmd.GetKeyText(KindText, ok, false, KeyNo::WlanKeyB, KeyTextLength, text);
    EXPECT_EQ(text, key);
    // An ordinary read after the secret ones. Its reply must still show in the trace, which proves
    // the trace was captured at all and that the checks for the key are not met by an empty trace.
    link.answer("203");
    EXPECT_EQ(cmd.GetValue(Key::dpi, count), QStringLiteral("203"));

    // The printer got the key in clear, twice.
    EXPECT_EQ(link.state().written.join().count(key.toLatin1()), 2);
    // The key was written twice, once by the setval frame and once in the setkey field; the get
    // frames carry no value.
    const QString trace = traced.join(QLatin1Char('\n'));
    EXPECT_FALSE(trace.contains(key)) << qPrintable(trace);
    EXPECT_FALSE(DumpedBytes(trace).contains(key.toLatin1())) << "not in the hex columns either";
    EXPECT_TRUE(DumpedBytes(trace).contains("203")) << "the reply to an ordinary read stays";
    // A line any thread builds from the value afterwards shows stars.
    EXPECT_EQ(MaskSecrets(QStringLiteral("key is ") + key), QStringLiteral("key is ") + SecretStars());
}

} // namespace
