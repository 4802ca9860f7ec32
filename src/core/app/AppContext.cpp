/*
 * Owns the process-wide objects of one run and publishes the started context through an atomic
 * pointer that the free accessor functions at the end read on every call. The constructor turns
 * empty settings into system defaults. Start creates each missing object in order, and later steps
 * read earlier ones: TGlobalVar's debug mode feeds TConstLangV, and its brand profile feeds
 * TKovuVar. Stop frees the objects in a fixed order, collects exceptions as tagged lines, and
 * clears the pointer only if it still names this context.
 */
#include "app/AppContext.h"

#include "base/ErrorTags.h"
#include "base/ProgramFolder.h"
#include "app/StartupTimeline.h"
#include "app/TGlobalCmdsVar.h"
#include "app/TGlobalFunc.h"
#include "app/TGlobalVar.h"
#include "base/UserDataFolder.h"
#include "console/TestLog.h"
#include "lang/LangChoice.h"
#include "lang/LangFile.h"
#include "lang/TConstLangV.h"
#include "model/OemClass.h"
#include "model/TConstVar.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QLocale>

#include <atomic>
#include <exception>

namespace
{
// The started context. It stays null until Start stores it, and Stop resets it.
std::atomic<AppContext *> current{nullptr};

// Frees one object if it is held. An exception escaping the reset becomes a tagged line in
// `errors` so Stop can go on to the next step.
template <typename T>
void freeStep(std::unique_ptr<T> &object, const char *name, const char *stamp, QStringList &errors,
              const std::function<void(const QString &)> &trace)
{
    if (!object)
        return;
    try {
        object.reset();
    } catch (const std::exception &e) {
        errors.append(ErrTag::Rethrown(stamp) + QString::fromLocal8Bit(e.what()));
    }
    // Runs even after a caught exception, but not for an object that was already null. This goes
    // straight to the caller's callback, so frees are not recorded on the StartupTimeline the way
    // creations are.
    if (trace)
        trace(QLatin1Char('-') + QLatin1String(name));
}
} // namespace

// The arguments are parsed once here. Every empty folder or zero language code is replaced by its
// system default, so Start works with concrete values only.
AppContext::AppContext(AppStartSettings settings) : m_settings(std::move(settings))
{
    m_args = ParseStartupArgs(m_settings.arguments);
    if (m_settings.programFolder.isEmpty())
        m_settings.programFolder = ProgramFolder();
    if (m_settings.debugMarkerFolder.isEmpty())
        m_settings.debugMarkerFolder = DefaultDebugMarkerFolder();
    if (m_settings.localAppData.isEmpty())
        m_settings.localAppData = LocalAppDataFolder();
    // Zero means "not given", so a language code of 0 can never be kept.
    if (m_settings.systemLangCode == 0)
        m_settings.systemLangCode = LocaleToLCID(QLocale::system());
}

AppContext::~AppContext()
{
    Stop();
}

AppContext *AppContext::Current()
{
    return current.load();
}

// Always records a StartupTimeline mark. It is forwarded to the caller's callback only when one
// was set.
void AppContext::trace(const QString &event) const
{
    StartupTimeline::Mark(event);
    if (m_settings.trace)
        m_settings.trace(event);
}

void AppContext::Start()
{
    // Stored before anything is built, so global references used while the objects are constructed
    // already reach this context's earlier objects.
    current.store(this);
    // The language file cache is cleared only when the folder really changes, because cached files
    // came from the old folder.
    if (m_settings.programFolder != ProgramFolder()) {
        SetProgramFolder(m_settings.programFolder);
        ClearLangFileCache();
    }
    // Parameter zone 0 in factory mode, 1 otherwise.
    Cmd().ParamZone = m_args.factoryMode ? 0 : 1;
    // Each step is guarded, so calling Start again creates only what is missing and leaves
    // existing objects alone.
    if (!m_globalFunc) {
        m_globalFunc = std::make_unique<TGlobalFunc>(m_settings.dialogs);
        trace(QStringLiteral("+TGlobalFunc"));
    }
    if (!m_constVar) {
        m_constVar = std::make_unique<TConstVar>();
        trace(QStringLiteral("+TConstVar"));
    }
    if (!m_globalVar) {
        GlobalVarSettings g;
        g.programFolder = m_settings.programFolder;
        g.markers.markerFolder = m_settings.debugMarkerFolder;
        g.localAppData = m_settings.localAppData;
        g.factoryMode = m_args.factoryMode;
        AppDialogs *dialogs = m_settings.dialogs;
        // Both lambdas capture the dialogs pointer itself. With null dialogs, askDebugMode answers
        // false and errorBox shows nothing.
        g.askDebugMode = [dialogs] {
            return dialogs && dialogs->AskTopmost(QStringLiteral("Warn"), QStringLiteral("Enter DMode?"));
        };
        g.errorBox = [dialogs](const QString &text) {
            if (dialogs)
                dialogs->ShowErrorBox(QString(), text);
        };
        g.chooseConfig = m_settings.chooseConfig;
        g.bindCommandLibrary = m_settings.bindCommandLibrary;
        m_globalVar = std::make_unique<TGlobalVar>(g);
        // The developer test log follows debug mode, which may change while running.
        SetTestLogDebugMode([globalVar = m_globalVar.get()] { return globalVar->DebugMode(); });
        trace(QStringLiteral("+TGlobalVar"));
    }
    // TConstLangV reads TGlobalVar's debug mode, so TGlobalVar must already exist by this step.
    if (!m_constLangV) {
        ConstLangSettings l;
        l.firstArg = m_args.firstArg;
        l.systemCode = m_settings.systemLangCode;
        l.debugMode = m_globalVar->DebugMode();
        m_constLangV = std::make_unique<TConstLangV>(l);
        trace(QStringLiteral("+TConstLangV"));
    }
    // The brand profile is chosen only while none is set, and afterProfile runs only on the call
    // that chose it.
    if (!m_globalVar->Oem()) {
        m_globalVar->SelectBrandProfile();
        trace(QStringLiteral("+TOemClass"));
        if (m_settings.afterProfile)
            m_settings.afterProfile();
    }
    if (!m_globalCmdsVar) {
        m_globalCmdsVar = std::make_unique<TGlobalCmdsVar>();
        trace(QStringLiteral("+TGlobalCmdsVar"));
    }
    if (!m_kovuVar) {
        m_kovuVar = std::make_unique<TKovuVar>(m_settings.programFolder);
        m_kovuVar->FactoryMode = m_args.factoryMode;
        // The system-parameter store lives in the brand's per-user folder.
        if (const TOemClass *oem = m_globalVar->Oem())
            m_kovuVar->SetProfileDataFolder(oem->ProfileDataFolder);
        // The reply timing chosen in the system options: compatible unless set to quick.
        if (const SysPmStore *sysPm = m_kovuVar->SysPm())
            Cmd().SetTiming(sysPm->replyTiming());
        trace(QStringLiteral("+TKovuVar"));
    }
}

QStringList AppContext::Stop()
{
    QStringList errors;
    const auto &t = m_settings.trace;
    freeStep(m_kovuVar, "TKovuVar", "20200718_211401", errors, t);
    freeStep(m_constLangV, "TConstLangV", "20200718_211401", errors, t);
    freeStep(m_globalCmdsVar, "TGlobalCmdsVar", "20200718_211401", errors, t);
    // The test log callback holds a raw TGlobalVar pointer, so it is cleared before TGlobalVar is
    // freed.
    SetTestLogDebugMode({});
    freeStep(m_globalVar, "TGlobalVar", "20200718_211401", errors, t);
    freeStep(m_globalFunc, "TGlobalFunc", "20200718_211401", errors, t);
    freeStep(m_constVar, "TConstVar", "20200718_211401", errors, t);
    AppContext *self = this;
    // Clears the pointer only if it still names this context, so stopping an old context cannot
    // unpublish a newer one. The destructor calls Stop again; that call finds every object null,
    // traces nothing and returns no errors.
    current.compare_exchange_strong(self, nullptr);
    return errors;
}

// Each accessor returns null when no context is started. Otherwise it returns that context's
// object, which is itself null before Start creates it.
TGlobalFunc *GlobalFunc()
{
    AppContext *c = AppContext::Current();
    return c ? c->GlobalFunc() : nullptr;
}
TConstVar *ConstVar()
{
    AppContext *c = AppContext::Current();
    return c ? c->ConstVar() : nullptr;
}
TGlobalVar *GlobalVar()
{
    AppContext *c = AppContext::Current();
    return c ? c->GlobalVar() : nullptr;
}
TConstLangV *ConstLangV()
{
    AppContext *c = AppContext::Current();
    return c ? c->ConstLangV() : nullptr;
}
TGlobalCmdsVar *GlobalCmdsVar()
{
    AppContext *c = AppContext::Current();
    return c ? c->GlobalCmdsVar() : nullptr;
}
TKovuVar *KovuVar()
{
    AppContext *c = AppContext::Current();
    return c ? c->KovuVar() : nullptr;
}
