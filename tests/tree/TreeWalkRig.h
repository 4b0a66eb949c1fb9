// A tree view's walk without the view: the lines, the hidden ancestors, the expanded set and the
// children cache of one view, with a measure that gives every line a known width.
#pragma once

#include "OruSampleTreeModel.h"
#include "OruTreeLineWalk.h"
#include "OruViewBase.h"

#include <string>

struct TreeWalkRig {
    // Lines are depth × 10 + 100 pixels wide; labels are not cropped.
    struct FixedMeasure : OruTreeLineWalk::LineMeasure {
        float Measure(OruTreeViewLine& line, int, OruITreeViewModel*) override {
            line.labelWidth = static_cast<float>(line.label.GetLengthInChar());
            return static_cast<float>(line.depth) * 10 + 100;
        }
    };

    OruListValOruTreeViewLine lines;
    OruTreeHiddenAncestors hidden;
    OruDynHashTable expanded;
    OruTreeChildrenCache cache;
    FixedMeasure measure;
    float width = 0;

    // The walk of an update whose first visible line is firstLine, showing visible lines; returns
    // the number of lines of the whole expanded tree.
    int Run(OruSampleTreeModel& model, int firstLine, int visible) {
        return Run(model, model.Root(), firstLine, visible);
    }
    int Run(OruTreeViewModel& model, const OruBaseUnknown_var& root, int firstLine, int visible) {
        hidden.Clear();
        lines.RemoveAll();
        width = 0;
        int line = -firstLine;
        OruITreeViewModel_var tree(&model);
        OruTreeLineWalk walk(lines, hidden, expanded, cache, measure, visible);
        walk.Walk(line, 0, width, root, tree.Get());
        return line + firstLine;
    }
    void Expand(OruSampleTreeModel& model, int index) {
        expanded.Insert(OruViewBase::GetStablePointer(model.Node(index).Get()));
    }
    // "label depth expander offset" for each line, joined with "; ".
    std::string Describe(OruTreeViewModel& model) const {
        std::string out;
        for (int i = 1; i <= lines.Size(); ++i) {
            const OruTreeViewLine& l = lines[i];
            out += (i > 1 ? "; " : "") + model.GetLabel(l.node).ToUTF8() + " " +
                   std::to_string(l.depth) + " " + std::to_string(l.expander) + " " +
                   std::to_string(l.lastChildOffset);
        }
        return out;
    }
};
