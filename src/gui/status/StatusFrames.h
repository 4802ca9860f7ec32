#pragma once
// Puts the status, information and function-test frames into the main window.

class TfrmSetTool;

void AttachStatusFrames(TfrmSetTool *window);
