#pragma once
// The process-wide singletons behind one context object. Start() creates them in the
// start-up order (TGlobalFunc, TConstVar, TGlobalVar, TConstLangV, the brand profile,
// TGlobalCmdsVar, TKovuVar); Stop() frees them in the shut-down order (TKovuVar,
// TConstLangV, TGlobalCmdsVar, TGlobalVar, TGlobalFunc, TConstVar). The program builds
// one context in main(); tests build and tear down their own. While a context is
// started, the global references (GlobalVar(), ...) reach its objects.

#include "base/AppDialogs.h"
#include "base/DebugMode.h"
#include "app/ProgramOptions.h"
#include "app/StartupArgs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TGlobalFunc;
class TConstVar;
class TGlobalVar;
class TConstLangV;
class TGlobalCmdsVar;
class TKovuVar;

struct AppStartSettings {
    /// As QCoreApplication::arguments().
    QStringList arguments;
    /// Empty: ProgramFolder().
    QString programFolder;
    /// Empty: DefaultDebugMarkerFolder().
    QString debugMarkerFolder;
    /// Empty: LocalAppDataFolder().
    QString localAppData;
    /// The system language as an LCID; 0: taken from the system locale.
    int systemLangCode = 0;
    /// The program's boxes; may be null (nothing shown).
    AppDialogs *dialogs = nullptr;
    /// The debug "config" chooser (debug mode only).
    std::function<bool(ProgramOptions &)> chooseConfig;
    /// Runs right after the brand profile is chosen (the GUI creates its waiting window).
    std::function<void()> afterProfile;
    bool bindCommandLibrary = true;
    /// Told the name of every object as it is created ("+TGlobalVar") and freed ("-TGlobalVar").
    std::function<void(const QString &)> trace;
};

class AppContext
{
public:
    explicit AppContext(AppStartSettings settings);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    /// Creates the objects not created yet, in order, and makes this the current context.
    void Start();
    /// Frees them in the shut-down order. Errors of a step are collected with their tag
    /// and returned; the remaining steps still run.
    QStringList Stop();

    const StartupArgs &Args() const { return m_args; }
    TGlobalFunc *GlobalFunc() const { return m_globalFunc.get(); }
    TConstVar *ConstVar() const { return m_constVar.get(); }
    TGlobalVar *GlobalVar() const { return m_globalVar.get(); }
    TConstLangV *ConstLangV() const { return m_constLangV.get(); }
    TGlobalCmdsVar *GlobalCmdsVar() const { return m_globalCmdsVar.get(); }
    TKovuVar *KovuVar() const { return m_kovuVar.get(); }

    static AppContext *Current();

private:
    void trace(const QString &event) const;

    AppStartSettings m_settings;
    StartupArgs m_args;
    std::unique_ptr<TGlobalFunc> m_globalFunc;
    std::unique_ptr<TConstVar> m_constVar;
    std::unique_ptr<TGlobalVar> m_globalVar;
    std::unique_ptr<TConstLangV> m_constLangV;
    std::unique_ptr<TGlobalCmdsVar> m_globalCmdsVar;
    std::unique_ptr<TKovuVar> m_kovuVar;
};

// The global references of the program; null while no context is started.
TGlobalFunc *GlobalFunc();
TConstVar *ConstVar();
TGlobalVar *GlobalVar();
TConstLangV *ConstLangV();
TGlobalCmdsVar *GlobalCmdsVar();
TKovuVar *KovuVar();
