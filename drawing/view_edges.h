#pragma once

#include <vector>

#include "access/host_link.h"
#include "model/line_fonts.h"
#include "model/xform.h"

/// What the edges of one list of a view bucket are.
enum EEdgeClass : int {
    kVisibleEdges,
    kSilhouetteEdges,
    kHiddenEdges,
    kHatchEdges,
    kOtherVisibleEdges,
    kTangentEdges,
    kHiddenTangentEdges,
    kExplodeLines,
};

/// How a view shows its tangent edges.
enum EEdgeMode : int {
    kTangentsVisible,
    kTangentsWithFont,
    kTangentsRemoved,
};

/// The position of a class's line font in a `moComponentProperty`. False, with `index` untouched, for no known class.
bool EdgeClassToLineFont(int edgeClass, int edgeMode, int& index);

/// What the edge lists of one bucket have in common.
struct EdgeView {
    HostLink host;
    int viewType;
    int edgeMode;
    /// May be null.
    const uiLineFontMgr_c* lineFonts;
    /// Copies, since copying a placement tidies it.
    mgXform_c viewTransform;
    mgXform_c placement;
    /// The stored points need only the placement's translation.
    bool isProjected;
};
