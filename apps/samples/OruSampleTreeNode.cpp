/*
 * Defines the class metadata that OruSampleTreeModel::IndexOf compares nodes by.
 */
#include "OruSampleTreeNode.h"

ORU_IMPLEMENT_CLASS(OruSampleTreeNode, OruBaseUnknown, "OruSamples");
