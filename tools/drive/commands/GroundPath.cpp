#include "drive/commands/GroundPath.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace vx::drive {
namespace {

/// Rays start this high over the ground and reach this far down.
constexpr float PROBE_TOP = 20;
constexpr float PROBE_DEPTH = 40;
/// What a character walks up without a ramp, and the least levelness of ground it stands on.
constexpr float STEP = 0.28f;
constexpr float LEVEL = 0.7f;
/// Fences and walls are felt for above what a character steps over.
constexpr float KNEE = 0.4f;
/// A character is a capsule of 0.2; the cells around a free one within this reach must be clear too.
constexpr int CLEARANCE_CELLS = 1;
/// Ways that hug an obstacle or pass a creature cost more, so that the search keeps off them where it can.
constexpr float HUG_COST = 0.6f;
constexpr float AVOID_REACH = 2.4f;
constexpr float AVOID_COST = 12;

const LayerMask SOLIDS = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Water);

}  // namespace

GroundPath::Cell GroundPath::CellOf(Vec2 point) {
    return {static_cast<int>(std::floor(point.x / CELL)), static_cast<int>(std::floor(point.y / CELL))};
}

Vec2 GroundPath::Middle(Cell cell) {
    return {(cell.x + 0.5f) * CELL, (cell.z + 0.5f) * CELL};
}

const GroundPath::Sample& GroundPath::SampleOf(Cell cell) {
    if (const auto found = _samples.find(cell); found != _samples.end()) return found->second;
    const Vec2 at = Middle(cell);
    Sample sample;
    const auto hit = Physics::Raycast({{at.x, PROBE_TOP, at.y}, {0, -1, 0}}, PROBE_DEPTH, SOLIDS, false);
    if (hit && hit->normal.y >= LEVEL && hit->collider && hit->collider->GetObject().layer != Layer::Water) {
        sample = {true, hit->point.y};
    }
    return _samples.emplace(cell, sample).first->second;
}

bool GroundPath::IsFree(Cell cell) {
    if (const auto found = _free.find(cell); found != _free.end()) return found->second;
    const Sample here = SampleOf(cell);
    bool free = here.ground;
    for (int dx = -CLEARANCE_CELLS; free && dx <= CLEARANCE_CELLS; ++dx) {
        for (int dz = -CLEARANCE_CELLS; free && dz <= CLEARANCE_CELLS; ++dz) {
            const Sample& near = SampleOf({cell.x + dx, cell.z + dz});
            // A solid beside it, such as a tree's trunk or a wall, that the capsule would touch.
            if (near.ground && near.height > here.height + STEP) free = false;
        }
    }
    return _free.emplace(cell, free).first->second;
}

bool GroundPath::IsFree(Vec2 point) {
    return IsFree(CellOf(point));
}

bool GroundPath::CanStep(Cell from, Cell to) {
    if (!IsFree(to)) return false;
    const Sample& a = SampleOf(from);
    const Sample& b = SampleOf(to);
    if (std::abs(a.height - b.height) > STEP) return false;
    // Diagonals do not cut corners.
    if (from.x != to.x && from.z != to.z && (!IsFree(Cell{from.x, to.z}) || !IsFree(Cell{to.x, from.z}))) return false;
    const Vec2 p = Middle(from);
    const Vec2 q = Middle(to);
    const float y = std::max(a.height, b.height) + KNEE;
    const Vec3 way = Vec3(q.x - p.x, 0, q.y - p.y);
    const float length = glm::length(way);
    return !Physics::Raycast({{p.x, y, p.y}, way / length}, length, SOLIDS, false);
}

bool GroundPath::IsClearLine(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (CELL * 0.5f))));
    Cell last = CellOf(from);
    for (int i = 1; i <= steps; ++i) {
        const Cell next = CellOf(glm::mix(from, to, static_cast<float>(i) / steps));
        if (next == last) continue;
        // Through a corner shared by two cells the line crosses both of them.
        if (next.x != last.x && next.z != last.z && !CanStep(last, Cell{next.x, last.z})) return false;
        if (!CanStep(last, next)) return false;
        last = next;
    }
    return true;
}

std::vector<Vec2> GroundPath::Straighten(const std::vector<Cell>& cells, Vec2 goal, const std::vector<Vec2>& avoid) {
    // A shortcut may not pass nearer to what the search kept off than the cells that it replaces.
    const auto keepsOff = [&](size_t from, size_t to) {
        for (const Vec2& point : avoid) {
            float cellsNearest = AVOID_REACH;
            for (size_t i = from; i <= to; ++i)
                cellsNearest = std::min(cellsNearest, glm::distance(Middle(cells[i]), point));
            const Vec2 a = Middle(cells[from]);
            const Vec2 b = Middle(cells[to]);
            const float along =
                glm::clamp(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.f, 1.f);
            if (glm::distance(glm::mix(a, b, along), point) < cellsNearest - CELL) return false;
        }
        return true;
    };
    std::vector<Vec2> points;
    size_t at = 0;
    while (at + 1 < cells.size()) {
        size_t far = at + 1;
        for (size_t next = cells.size() - 1; next > at + 1; --next) {
            if (keepsOff(at, next) && IsClearLine(Middle(cells[at]), Middle(cells[next]))) {
                far = next;
                break;
            }
        }
        points.push_back(Middle(cells[far]));
        at = far;
    }
    // The last cell's middle is near enough; the goal itself may lie on what cannot be stood on.
    if (!cells.empty() && IsClearLine(Middle(cells.back()), goal)) {
        if (points.empty())
            points.push_back(goal);
        else
            points.back() = goal;
    }
    return points;
}

std::vector<Vec2> GroundPath::Find(Vec2 start, Vec2 goal, float near, const std::vector<Vec2>& avoid) {
    Cell first = CellOf(start);
    if (!IsFree(first)) {
        // Pressed against something: start from the nearest free neighbour.
        bool found = false;
        for (int dx = -2; !found && dx <= 2; ++dx) {
            for (int dz = -2; !found && dz <= 2; ++dz) {
                if (IsFree(Cell{first.x + dx, first.z + dz})) first = {first.x + dx, first.z + dz}, found = true;
            }
        }
        if (!found) return {};
    }
    struct Open {
        float estimate;
        Cell cell;
        bool operator>(const Open& other) const { return estimate > other.estimate; }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::unordered_map<Cell, float, CellHash> cost{{first, 0}};
    std::unordered_map<Cell, Cell, CellHash> from;
    open.push({glm::distance(Middle(first), goal), first});
    Cell best = first;
    float bestDistance = glm::distance(Middle(first), goal);
    int spread = 0;
    while (!open.empty() && spread++ < MOST_CELLS) {
        const Cell cell = open.top().cell;
        open.pop();
        const float distance = glm::distance(Middle(cell), goal);
        if (distance < bestDistance) best = cell, bestDistance = distance;
        if (distance <= near) break;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dz == 0) continue;
                const Cell next{cell.x + dx, cell.z + dz};
                if (!CanStep(cell, next)) continue;
                float step = CELL * ((dx != 0 && dz != 0) ? 1.4142f : 1.f);
                for (int ex = -1; ex <= 1; ++ex) {
                    for (int ez = -1; ez <= 1; ++ez) {
                        if (!IsFree(Cell{next.x + ex, next.z + ez})) {
                            step += CELL * HUG_COST;
                            ex = ez = 2;
                        }
                    }
                }
                for (const Vec2& point : avoid) {
                    if (glm::distance(Middle(next), point) < AVOID_REACH) step += CELL * AVOID_COST;
                }
                const float total = cost[cell] + step;
                const auto known = cost.find(next);
                if (known != cost.end() && known->second <= total) continue;
                cost[next] = total;
                from[next] = cell;
                open.push({total + glm::distance(Middle(next), goal), next});
            }
        }
    }
    std::vector<Cell> cells{best};
    for (auto back = from.find(best); back != from.end(); back = from.find(back->second)) {
        cells.push_back(back->second);
    }
    std::reverse(cells.begin(), cells.end());
    return Straighten(cells, goal, avoid);
}

}  // namespace vx::drive
