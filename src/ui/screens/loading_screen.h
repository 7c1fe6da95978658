#pragma once

#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"

/// Covers the game from the first frame until the loading timer ends. It belongs to the global world.
class LoadingScreen final : public ScreenView {
    BEHAVIOUR(LoadingScreen, ScreenView);

    void UpdateState();
    void CopyDeviceId() const;

    void Awake() override;

private:
    ProgressBar& progressBar = Child<ProgressBar>("progressBar");
    Text& progressText = Child<Text>("progressText");
    Text& versionText = Child<Text>("versionText");
    Button& copyButton = Child<Button>("copyButton").OnClick(*this, &LoadingScreen::CopyDeviceId);
    Text& deviceIdText = Child<Text>("copyButton/deviceIdText");
};
