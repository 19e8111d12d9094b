/*
 * Computes an outcome for each pixel on several threads while others may read the map. A cell is
 * one atomic byte, 0 until its run is done and the packed outcome afterwards; by this rule a pass
 * skips finished pixels, a stopped Compute() goes on later and readers see what is still open.
 * Threads draw their rows from a counter made anew for each pass, and computed_ grows only after a
 * row's cells are stored.
 */
#include "basin_map.h"

#include <thread>
#include <vector>

double OutcomeCounts::Share(OutcomeKind kind) const
{
    const std::size_t all = Computed();
    if (all == 0)
        return 0;
    std::size_t n = 0;
    switch (kind) {
    case OutcomeKind::RootA: n = rootA; break;
    case OutcomeKind::RootB: n = rootB; break;
    case OutcomeKind::None: n = none; break;
    case OutcomeKind::Breakdown: n = breakdown; break;
    case OutcomeKind::NotComputed: return 0;
    }
    return static_cast<double>(n) / static_cast<double>(all);
}

Vertex PixelPoint(const BasinRegion& region, int width, int height, int column, int row)
{
    // 2 * column + 1 counts half pixels: over -2.5 to 1.5 with width 4, column 0 gives -2.5 + 1 *
    // 4 / 8 = -2 and column 3 gives 1.
    const double x = region.xMin + (2.0 * column + 1) * (region.xMax - region.xMin) / (2.0 * width);
    const double y = region.yMax - (2.0 * row + 1) * (region.yMax - region.yMin) / (2.0 * height);
    return {x, y};
}

// Members are initialised in declared order, so width_ and height_ have to stay ahead of cells_,
// whose size comes from PixelCount(). A size below 1 becomes 0, and such a map is complete at
// once.
BasinMap::BasinMap(const StartTriangle& form, const BasinRegion& region, int width, int height, RunFunction run)
    : form_(form),
      region_(region),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      run_(run),
      cells_(std::make_unique<std::atomic<std::uint8_t>[]>(PixelCount()))
{
    for (std::size_t i = 0; i < PixelCount(); ++i)
        cells_[i].store(0, std::memory_order_relaxed);
}

void BasinMap::ComputeRows(int step, std::atomic<int>& nextRow, const BasinStopToken& stop, const Progress& progress)
{
    for (;;) {
        if (stop.stop_requested())
            return;
        // With step 8 the threads draw rows 0, 8, 16 and so on, and no row twice in a pass.
        const int row = nextRow.fetch_add(1, std::memory_order_relaxed) * step;
        if (row >= height_)
            return;
        std::size_t done = 0;
        for (int column = 0; column < width_; column += step) {
            std::atomic<std::uint8_t>& cell = cells_[static_cast<std::size_t>(row) * width_ + column];
            if (cell.load(std::memory_order_relaxed) != 0)
                continue;  // a coarser pass's pixel, or done before a stop
            const PixelOutcome outcome = OutcomeOfRun(MovedTo(form_, PixelPoint(region_, width_, height_, column, row)), run_);
            cell.store(outcome.Packed(), std::memory_order_release);
            ++done;
        }
        // fetch_add returns the count from before this row, so done is added once more for the
        // total to report.
        const std::size_t computed = computed_.fetch_add(done, std::memory_order_acq_rel) + done;
        if (progress)
            progress(computed);
    }
}

bool BasinMap::Compute(int threads, BasinStopToken stop, const Progress& progress)
{
    if (threads < 1)
        threads = 1;
    for (const int step : BasinPassSteps) {
        std::atomic<int> nextRow{0};
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([&] { ComputeRows(step, nextRow, stop, progress); });
        ComputeRows(step, nextRow, stop, progress);
        // The helpers hold nextRow by reference, so they have to end before it does. Joining also
        // lets the finer pass find the coarser cells stored.
        for (std::thread& helper : helpers)
            helper.join();
        if (stop.stop_requested())
            break;
    }
    return Complete();
}

PixelOutcome BasinMap::Outcome(int column, int row) const
{
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return {};
    return PixelOutcome::Unpacked(
        cells_[static_cast<std::size_t>(row) * width_ + column].load(std::memory_order_acquire));
}

PixelOutcome BasinMap::Shown(int column, int row) const
{
    // Pixel (13, 6) tries itself, then (12, 6), (12, 4) and (8, 0), so the finest result at hand
    // wins.
    for (const int step : {1, 2, 4, 8}) {
        const PixelOutcome o = Outcome(column - column % step, row - row % step);
        if (o.kind != OutcomeKind::NotComputed)
            return o;
    }
    return {};
}

OutcomeCounts BasinMap::Counts() const
{
    OutcomeCounts counts;
    for (std::size_t i = 0; i < PixelCount(); ++i) {
        switch (PixelOutcome::Unpacked(cells_[i].load(std::memory_order_acquire)).kind) {
        case OutcomeKind::RootA: ++counts.rootA; break;
        case OutcomeKind::RootB: ++counts.rootB; break;
        case OutcomeKind::None: ++counts.none; break;
        case OutcomeKind::Breakdown: ++counts.breakdown; break;
        case OutcomeKind::NotComputed: break;
        }
    }
    return counts;
}

std::uint64_t BasinMap::Hash() const
{
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < PixelCount(); ++i) {
        h ^= cells_[i].load(std::memory_order_acquire);
        h *= 1099511628211ull;
    }
    return h;
}
