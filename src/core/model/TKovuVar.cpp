/*
 * Builds the process-wide printer model object from the live program. The constructors wire the
 * device object and the value-list context to the feature check, the language texts and the
 * command layer. They also resolve the program folder, from which the printer-info store and the
 * fixed file paths are taken. The one-argument constructor delegates with Cmd(). The
 * system-parameter store and the per-printer user settings only come into use after
 * SetProfileDataFolder; before that, user settings read empty and fail to write.
 */
#include "model/TKovuVar.h"

#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"

#include <QDir>

namespace {

// Both callbacks query the feature table each time they run, so they follow later model changes
// instead of fixing the model seen at construction; keyParamsModel is true when the current model
// is in either of the two key-parameter groups.
DevPrtModelInfo liveModelInfo()
{
    DevPrtModelInfo info;
    info.feature = [](const QString &key) { return ::FTNCheck(key); };
    info.keyParamsModel = [] {
        const QString model = FTNCurrentModel();
        return InModelList(model, ModelGroupKeyParams()) || InModelList(model, ModelGroupNoTextParams());
    };
    return info;
}
} // namespace

TKovuVar::TKovuVar(const QString &programFolder) : TKovuVar(programFolder, Cmd()) {}

// m_programFolder is declared before m_prtInfo, so the store below receives the already resolved
// folder; reordering the member declarations would hand it an empty string.
TKovuVar::TKovuVar(const QString &programFolder, CommandLayer &cmd)
    : m_cmd(cmd)
    , m_programFolder(programFolder.isEmpty() ? ProgramFolder() : programFolder)
    , m_devPrt(std::make_unique<TDevPrt>(cmd, liveModelInfo()))
    , m_prtInfo(std::make_unique<PrtInfoStore>(m_programFolder))
{
    m_devPrt->Text = [](const QString &key) { return LangText(key); };
    m_devPrt->Messages = cmd.Messages;
    StatusRecords.RegisterWithCommandLibrary();
    // The profile folder is still empty here, so this first context yields empty user settings;
    // RefreshValueContext must run again after SetProfileDataFolder and after each model change.
    RefreshValueContext();
}

// The port is not closed here: the transport goes away with the main window.
TKovuVar::~TKovuVar() = default;

QString TKovuVar::BaseModelName() const
{
    return FTNCurrentModel();
}

bool TKovuVar::FTNCheck(const QString &key) const
{
    return ::FTNCheck(key);
}

bool TKovuVar::FTNCheckModel(const QString &key, const QString &model) const
{
    return ::FTNCheckModel(key, model);
}

// Judged on the frame family of this moment, not the one the lists were built for.
bool TKovuVar::UsesKeyParams() const
{
    // Copies the lists' context and swaps in the command layer's current frame family, leaving
    // Lists itself unchanged.
    ValueContext context = Lists.context();
    context.protocolGeneration = m_cmd.ProtocolGeneration;
    return ::UsesKeyParams(context);
}

void TKovuVar::RefreshValueContext()
{
    // The lambdas capture this; automatic-language reads SelectedModelName when called, not when
    // the context is built.
    ValueContext context = LiveValueContext([this](const QString &name) { return UserSetting(name); });
    context.protocolGeneration = m_cmd.ProtocolGeneration;
    context.autoLanguageByDefault = [this] { return SelectedModelName == AutoLanguageDefaultModel(); };
    Lists.setContext(std::move(context));
}

void TKovuVar::SetProfileDataFolder(const QString &folder)
{
    m_profileFolder = folder;
    // A second call drops the earlier store and opens one in the new folder; the result of writing
    // the defaults is not checked.
    m_sysPm = std::make_unique<SysPmStore>(folder);
    m_sysPm->EnsureStartDefaults();
}

QString TKovuVar::UserConfigPath() const
{
    return QDir(m_profileFolder).filePath(QStringLiteral("PrtConfig_User.ini"));
}

QString TKovuVar::DefaultSettingsPath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("DefaultSettings.ini"));
}

QString TKovuVar::HeadCloseListPath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("PrinterList_ZHeadClose.txt"));
}

QString TKovuVar::UserSetting(const QString &name) const
{
    // An empty folder short-circuits before any path is built; otherwise the value is looked up
    // under the model as selected.
    if (m_profileFolder.isEmpty())
        return QString();
    return UserSettings(m_profileFolder).Read(SelectedModelName, name);
}

bool TKovuVar::SetUserSetting(const QString &name, const QString &value)
{
    if (m_profileFolder.isEmpty())
        return false;
    return UserSettings(m_profileFolder).Write(SelectedModelName, name, value);
}
