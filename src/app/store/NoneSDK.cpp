/*
 * Answers the exit question at once, by a message to itself.
 */
#include "app/store/NoneSDK.h"

#include "engine/platform/Messages.h"

void NoneSDK::CheckExit() { engine::Messages::Send(GetObject(), "ExitState", ""); }
