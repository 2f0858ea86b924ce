/*
 * Turns a drawing described in memory into a restore call and records what reaches the host. A
 * test fills `drawing` and `options`; Draw writes the drawing as a compound file in the sandbox
 * and restores one page of it, after which `host` holds the shapes, texts and overlays of that
 * restore. The temporary files have to match the host's overlays before each Draw and again when
 * the test ends.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "restore/sld_display_list.h"
#include "tests/support/drawing_writer.h"
#include "tests/support/files.h"
#include "tests/support/recording_host.h"

/// Restores a hand-made drawing, and sees to it that no temporary file stays but those that the host took.
class DrawingFixture : public testing::Test {
protected:
    DrawingFixture() { drawing.sheets.resize(2); }

    void TearDown() override { ExpectOnlyTheHostsFiles(); }

    void ExpectOnlyTheHostsFiles() const {
        std::vector<std::filesystem::path> taken;
        for (const auto& recorded : host.overlays) taken.push_back(support::PathOf(recorded.overlay.GetFile()));
        EXPECT_THAT(sandbox.TempFiles(), testing::UnorderedElementsAreArray(taken));
    }

    CSLDDisplayList Open(const support::Document& document) {
        // The base name of the path below, Plan, becomes the label of the root navigation link.
        return {host.Handle(), &host.table, document.WriteCompoundFile(sandbox.Path("drawing")),
                L"C:\\dir\\Plan.slddrw"};
    }

    /// The host forgets the graphics and overlays of earlier restores.
    int Draw(CSLDDisplayList list, int page = 1) {
        // The check has to precede the clearing, since the recorded overlays are what accounts for
        // the files of the last restore.
        ExpectOnlyTheHostsFiles();
        for (const auto& file : sandbox.TempFiles()) std::filesystem::remove(file);
        host.overlays.clear();
        host.shapes.clear();
        host.texts.clear();
        long version = 0;
        return list.Restore(0, nullptr, nullptr, page, nullptr, version, 0, &options);
    }
    int Draw(unsigned version = 7000, int page = 1) { return Draw(Open(drawing.ToDocument(version)), page); }

    support::Sandbox sandbox;
    support::RecordingHost host;
    support::Drawing drawing;
    CSLDOptions options;
};
