/*
 * Derives the page's frame choice and second-list membership from the value context, and wires a
 * PageEnv to the running program.
 */
#include "params/PageEnv.h"

#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

bool PageEnv::textFrames() const
{
    // Generation 1, either of the two model groups, or forced key frames each switch text frames
    // off. Generation 2 outside those groups uses text frames.
    return generation() != 1 && !in("ModelGroupNoTextParams") && !in("ModelGroupKeyParams") && !keyFramesForced();
}

bool PageEnv::isSecondList() const
{
    // An empty second list means no membership; otherwise either the shown model or the base model
    // may match.
    return !secondList.isEmpty() && (InModelList(shownModel, secondList) || InModelList(model, secondList));
}

PageEnv LivePageEnv(const QString &shownModel, int generation, bool factoryMode, bool debugMode)
{
    PageEnv env;
    env.shownModel = shownModel;
    env.model = NamesOfShownModel(shownModel).basName;
    // The feature table is set to the base model before the live value context is taken.
    SetFTNCurrentModel(env.model);
    env.values = LiveValueContext();
    env.values.protocolGeneration = generation;
    const QString selected = shownModel;
    // Captures the shown model as it was when the environment was made, so later box changes do
    // not alter the answer.
    env.values.autoLanguageByDefault = [selected] { return selected == AutoLanguageDefaultModel(); };
    env.factoryMode = factoryMode;
    env.debugMode = debugMode;
    env.secondList = HouseSecondList();
    return env;
}
