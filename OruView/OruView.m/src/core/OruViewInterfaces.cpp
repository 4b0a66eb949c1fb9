// The meta-classes of the interfaces that the library declares, made at load so that
// queries by name find them from the start.
#include "OruICellSelectionController.h"
#include "OruIColorViewModel.h"
#include "OruIColumnModel.h"
#include "OruIColumnModel2.h"
#include "OruIDragViewController.h"
#include "OruIDropViewController.h"
#include "OruIGeometryViewModel.h"
#include "OruIListColorModel.h"
#include "OruIListComboEditModel.h"
#include "OruIListEditModel.h"
#include "OruIListViewContextController.h"
#include "OruIListViewCtxMenuModel.h"
#include "OruIListViewModel.h"
#include "OruIListViewRecordReplayModel.h"
#include "OruIPLMCompassTool.h"
#include "OruITooltipViewModel.h"
#include "OruITreeViewController.h"
#include "OruITreeViewRecordReplayModel.h"
#include "OruIVidViewAdaptor.h"
#include "OruIViewContainer.h"
#include "OruIViewController.h"
#include "OruIViewModelNode.h"
#include "OruIViewRecordID.h"

// Defines the meta-class of each interface the library declares, then builds them all while static
// objects are initialised. Each macro names the interface, its base, the framework and a distinct
// identifier string. The initialiser at the end calls MetaObject on every one of them, in the same
// order as the definitions. A new interface therefore needs two entries, its macro and its
// MetaObject call; with the macro alone, nothing here would build its meta-class at load.
ORU_IMPLEMENT_INTERFACE(OruIViewController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "9E4CE36D-3563-4D26-AEAD-92B8DA5D12F6")
ORU_IMPLEMENT_INTERFACE(OruITreeViewController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "3EDD36B5-BE55-4CDC-BA99-1BDFFDB7C4BD")
ORU_IMPLEMENT_INTERFACE(OruICellSelectionController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "DEE259C4-58FE-437E-9162-4120CC49A10E")
ORU_IMPLEMENT_INTERFACE(OruIListViewContextController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "02B21CFC-9A90-41A7-BD31-C194FA6F7320")
ORU_IMPLEMENT_INTERFACE(OruIDragViewController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "3854E5E3-E1E0-4E22-B9C4-47AD4C5547DB")
ORU_IMPLEMENT_INTERFACE(OruIDropViewController, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "01DC089C-7F1B-4519-814E-05EA20F0C8C8")
ORU_IMPLEMENT_INTERFACE(OruIColumnModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "453A987B-6866-4A40-96CF-E49E68325475")
ORU_IMPLEMENT_INTERFACE(OruIColumnModel2, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "168E0226-308F-408A-B89B-41668303C273")
ORU_IMPLEMENT_INTERFACE(OruIListViewModel, OruIObjectViewModel, ORUVIEW_FRAMEWORK,
                        "C527FC4A-A8B7-4A4C-847A-C7B79ECA4E35")
ORU_IMPLEMENT_INTERFACE(OruIListColorModel, OruIListViewModel, ORUVIEW_FRAMEWORK,
                        "C7D3D296-9B95-0000-0280-03142F000000")
ORU_IMPLEMENT_INTERFACE(OruIListEditModel, OruIListViewModel, ORUVIEW_FRAMEWORK,
                        "258A6CA4-656B-496D-B658-DB0463B6C56C")
ORU_IMPLEMENT_INTERFACE(OruIListComboEditModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "019BC426-C7FD-41A2-AC89-D6EABDC7A774")
ORU_IMPLEMENT_INTERFACE(OruIListViewCtxMenuModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "93AF610D-FE10-4B41-A0F7-2E9E8DA0503F")
ORU_IMPLEMENT_INTERFACE(OruIListViewRecordReplayModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "B689D4D0-1298-0000-020A-100550000000")
ORU_IMPLEMENT_INTERFACE(OruITreeViewRecordReplayModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "B6A2B2AE-F113-0000-020A-100543000000")
ORU_IMPLEMENT_INTERFACE(OruIColorViewModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "8D171D87-740E-41BE-8748-78BBB02773A8")
ORU_IMPLEMENT_INTERFACE(OruIGeometryViewModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "B47AFB94-725B-4BB8-BC83-FE37A0F1A076")
ORU_IMPLEMENT_INTERFACE(OruITooltipViewModel, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "08C9A48C-CA00-434F-B5E0-6016BA6D5083")
ORU_IMPLEMENT_INTERFACE(OruIViewModelNode, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "3609CD74-355E-4870-AFFA-B3675107C5CE")
ORU_IMPLEMENT_INTERFACE(OruIViewContainer, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "530B6D85-BF87-4D7A-B44D-A272549244E7")
ORU_IMPLEMENT_INTERFACE(OruIVidViewAdaptor, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "6DC91287-FE9B-4385-8C73-7BD3190F0DCC")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassTool, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "392174A5-273D-4507-B865-21AAB20402FB")
ORU_IMPLEMENT_INTERFACE(OruIViewRecordID, OruBaseUnknown, ORUVIEW_FRAMEWORK,
                        "BD5FB3D1-5CF0-42AB-8589-21C82CF55BBA")

namespace {
// The flag exists to give the lambda something to initialise: its value is not read here, but
// computing it runs the calls below. C++ does not fix the order of dynamic initialisation between
// source files, so static initialisers elsewhere cannot count on these meta-classes being built
// already.
const bool registered = [] {
    // The returned meta-objects are dropped, since the calls are made for their effect of creating
    // them.
    OruIViewController::MetaObject();
    OruITreeViewController::MetaObject();
    OruICellSelectionController::MetaObject();
    OruIListViewContextController::MetaObject();
    OruIDragViewController::MetaObject();
    OruIDropViewController::MetaObject();
    OruIColumnModel::MetaObject();
    OruIColumnModel2::MetaObject();
    // OruIListViewModel is the one interface here whose base, OruIObjectViewModel, is not among
    // those built by this list.
    OruIListViewModel::MetaObject();
    // The colour and edit list models both name OruIListViewModel as their base, and their calls
    // come after the base's own. Keep that order when moving entries, so that a base is asked for
    // before what derives from it.
    OruIListColorModel::MetaObject();
    OruIListEditModel::MetaObject();
    // Although its name resembles the two before it, this interface derives directly from
    // OruBaseUnknown, so having it does not imply having OruIListViewModel.
    OruIListComboEditModel::MetaObject();
    OruIListViewCtxMenuModel::MetaObject();
    OruIListViewRecordReplayModel::MetaObject();
    OruITreeViewRecordReplayModel::MetaObject();
    OruIColorViewModel::MetaObject();
    OruIGeometryViewModel::MetaObject();
    OruITooltipViewModel::MetaObject();
    OruIViewModelNode::MetaObject();
    OruIViewContainer::MetaObject();
    OruIVidViewAdaptor::MetaObject();
    OruIPLMCompassTool::MetaObject();
    OruIViewRecordID::MetaObject();
    // The constant result only completes the initialiser; it does not report whether the calls
    // succeeded.
    return true;
}();
} // namespace
