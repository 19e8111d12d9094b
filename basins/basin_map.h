#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "basins/pixel_outcome.h"
#include "basins/stop.h"

// The part of the plane a map covers; y grows upward.
struct BasinRegion {
    double xMin = -2.5;
    double xMax = 1.5;
    double yMin = -2.5;
    double yMax = 1.5;
};

// How many pixels are computed, per outcome, and each one's share of them.
struct OutcomeCounts {
    std::size_t rootA = 0;
    std::size_t rootB = 0;
    std::size_t none = 0;
    std::size_t breakdown = 0;
    std::size_t Computed() const { return rootA + rootB + none + breakdown; }
    // count / Computed(), 0 while nothing is computed.
    double Share(OutcomeKind kind) const;
};

// The centre of pixel (column, row) of a width x height grid over the
// region: column 0 at xMin, row 0 at the top (yMax), as a picture's rows.
Vertex PixelPoint(const BasinRegion& region, int width, int height, int column, int row);

// A map of where each pixel's starting triangle goes: the form's triangle
// moved so that P3 lies at the pixel's centre, run as a click runs it.
//
// Compute() works in passes, coarse first: every 8th pixel of every 8th
// row, then every 4th, 2nd and all, each pixel computed once, in the pass
// of the coarsest grid it lies on. In each pass the rows are handed out to
// the threads by an atomic counter. A stop request ends the work after the
// row each thread is on; Compute() again goes on from there. Outcome() and
// the counts may be read from another thread while it works.
class BasinMap {
public:
    // Called by a working thread after each row with the number of pixels
    // computed so far; from several threads at once.
    using Progress = std::function<void(std::size_t computed)>;

    BasinMap(const StartTriangle& form, const BasinRegion& region, int width, int height,
             RunFunction run = RunIterations);

    // Computes what is not yet computed on threads threads (1: on the
    // calling thread alone), until done or stopped. True when complete.
    bool Compute(int threads, BasinStopToken stop = {}, const Progress& progress = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const BasinRegion& Region() const { return region_; }
    std::size_t PixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
    std::size_t ComputedCount() const { return computed_.load(std::memory_order_acquire); }
    bool Complete() const { return ComputedCount() == PixelCount(); }

    // The pixel's own outcome (NotComputed until its run is done).
    PixelOutcome Outcome(int column, int row) const;
    // What a picture shows while the finer passes run: the pixel's own
    // outcome, else that of the nearest computed corner of its coarser grids.
    PixelOutcome Shown(int column, int row) const;
    OutcomeCounts Counts() const;
    // FNV-1a (64 bits) of the packed outcomes, row by row: one number that
    // tells whether two maps are the same.
    std::uint64_t Hash() const;

private:
    void ComputeRows(int step, std::atomic<int>& nextRow, const BasinStopToken& stop, const Progress& progress);

    StartTriangle form_;
    BasinRegion region_;
    int width_;
    int height_;
    RunFunction run_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> cells_;
    std::atomic<std::size_t> computed_{0};
};

// The grid's steps of Compute()'s passes, coarsest first.
constexpr int BasinPassSteps[] = {8, 4, 2, 1};
