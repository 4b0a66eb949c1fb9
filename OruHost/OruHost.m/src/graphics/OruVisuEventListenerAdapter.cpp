/*
 * Answers each event with 1, which lets OruVizViewer::DispatchToListeners go on to the next
 * listener.
 */
#include "OruVisuEventListenerAdapter.h"

ORU_IMPLEMENT_CLASS(OruVisuEventListenerAdapter, OruIVisuEventListener, "OruHost");

unsigned int OruVisuEventListenerAdapter::KeyboardAction(OruKeybdEvent*) { return 1; }
unsigned int OruVisuEventListenerAdapter::DeviceAction(OruNotification*) { return 1; }
unsigned int OruVisuEventListenerAdapter::IMEKeyboardAction(OruKeybdEvent*) { return 1; }
