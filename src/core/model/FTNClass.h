#pragma once
// Per-model feature objects kept beside the feature table. A TFTNClass carries one
// model name and two flags refreshed from the table whenever the name is set. The
// ribbon question of the table uses TFTNQelm, bound to one model (product data).

#include <QString>

class TFTNClass
{
public:
    TFTNClass() = default;
    virtual ~TFTNClass() = default;
    TFTNClass(const TFTNClass &) = delete;
    TFTNClass &operator=(const TFTNClass &) = delete;

    /// Stores the name, then refreshes the flags.
    void SetModelName(const QString &name);
    QString GetModelName() const { return ModelName; }

    /// Sets the flags from the model lists of "FTNNo_IsRibbon" and "FTNNo_IsScreenFile".
    virtual void Refresh();

    QString ModelName;
    bool IsRibbon = true;
    bool IsScreenFile = true;
};

class TFTNBaseQelm : public TFTNClass
{
public:
    void Refresh() override;
};

/// Bound to the one model named by FTNQelmModel().
class TFTNQelm : public TFTNBaseQelm
{
public:
    TFTNQelm();
};
