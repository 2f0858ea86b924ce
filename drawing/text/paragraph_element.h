#pragma once

#include <memory>

#include "host/geometry.h"

class CZoltPMIEntity;

/// One piece of a paragraph's line. Widths are in units of the frame's x axis.
class CSLDParagraphElement {
public:
    using Pointer = std::unique_ptr<CSLDParagraphElement>;

    /// What came of an attempt to end a line in or behind an element.
    struct Split {
        /// The element, or the front part that it has become, goes onto the line.
        bool placed = false;
        /// What was cut off, if anything. It must not outlive the element.
        Pointer rest{};
        /// The rest follows on the same line.
        bool keepLine = false;
    };

    virtual ~CSLDParagraphElement() = default;

    virtual bool IsEndLine() const { return false; }
    /// Adds the element to a 3D annotation.
    virtual void Render(CZoltPMIEntity& entity) = 0;
    /// Draws the element on the sheet.
    virtual void Draw2D() = 0;
    virtual double GetWidth() = 0;
    /// The height of a line in a block of stated height. Only symbols follow it.
    virtual void SetSize(double /*size*/) {}

    /// Placed when the element fits into `width`, whole or up to a blank.
    virtual Split SplitToWidth(double width) = 0;
    /// For an element that `SplitToWidth` refused at the start of a line: cuts it anywhere.
    virtual Split ForceSplitToWidth(double width) = 0;
    /// For the same case: keeps the first word however wide it is, and gives the rest if there is one.
    virtual Pointer SplitAtFirstBlank() { return nullptr; }

    /// `xAxis` runs along the baseline. `thirdAxis` is the normal of the text's plane; only `Render` uses it.
    void SetFrame(const CQorPoint& position, const CQorPoint& xAxis, const CQorPoint& thirdAxis);
    void SetMirror() { m_mirror = true; }

protected:
    /// The direction of the baseline on the sheet.
    double GetAngle() const;

    CQorPoint m_position;
    CQorPoint m_xAxis;
    CQorPoint m_thirdAxis;
    bool m_mirror = false;
};

/// A line break.
class CSLDEndLine final : public CSLDParagraphElement {
public:
    bool IsEndLine() const override { return true; }
    void Render(CZoltPMIEntity& /*entity*/) override {}
    void Draw2D() override {}
    double GetWidth() override { return 0.0; }
    Split SplitToWidth(double /*width*/) override { return {.placed = true}; }
    Split ForceSplitToWidth(double /*width*/) override { return {.placed = true, .keepLine = true}; }
};
