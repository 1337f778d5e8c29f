/*
 * Works through a queue of scene loads and unloads, a limited amount in each frame. Load and
 * Unload append a job and return an Operation that shares its state with the job, so the caller
 * sees its progress and its end. RunFrame takes the jobs strictly from the front: an unload is one
 * step, while a load takes a step for each root and a last one that hands the scene to
 * Scenes::Adopt. Until that last step the scene is not among the loaded ones.
 */
#include "engine/scene/scene_loads.h"

#include <deque>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Job {
    std::string Name;
    bool IsUnload = false;
    Operation Result;
    // While a load is under way.
    std::optional<Value> Document;
    std::unique_ptr<Scene> Building;
    // Declared after Building so that it is destroyed first, while the scene it was given still
    // exists. An empty pointer also marks a load that has not begun.
    std::unique_ptr<ObjectBuilder> Builder;
    std::size_t NextRoot = 0;
};

struct Queue {
    std::deque<Job> Jobs;
    LoadPriority Priority = LoadPriority::Normal;
};

PerRun<Queue> queue;

}  // namespace

LoadPriority SceneLoads::Priority() {
    return queue->Priority;
}

void SceneLoads::SetPriority(LoadPriority priority) {
    queue->Priority = priority;
}

// The budget is a number of objects per frame, and High has practically no limit.
int SceneLoads::BudgetOf(LoadPriority priority) {
    switch (priority) {
        case LoadPriority::Low: return 25;
        case LoadPriority::BelowNormal: return 50;
        case LoadPriority::Normal: return 100;
        case LoadPriority::High: break;
    }
    return std::numeric_limits<int>::max();
}

bool SceneLoads::IsIdle() {
    return queue->Jobs.empty();
}

Operation SceneLoads::Load(std::string name) {
    Job& job = queue->Jobs.emplace_back(Job{.Name = std::move(name), .Result = Operation::Pending()});
    return job.Result;
}

Operation SceneLoads::Unload(std::string name) {
    Job& job = queue->Jobs.emplace_back(Job{.Name = std::move(name), .IsUnload = true, .Result = Operation::Pending()});
    return job.Result;
}

namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (const auto& child : object.ChildList()) count += CountTree(*child);
    return count;
}

}  // namespace

void SceneLoads::RunFrame() {
    // One step of the job at the front: an unload, a root of a load, or the end of a load. Answers the objects built,
    // and whether the job is over.
    const auto step = [](Job& job) -> std::pair<int, bool> {
        if (job.IsUnload) {
            const Ref<Scene> scene = Scenes::Find(job.Name);
            // The objects are counted before the unload, because afterwards there is nothing left
            // to count.
            int objects = 0;
            for (const auto& root : scene ? scene->RootList() : std::span<const std::unique_ptr<SceneObject>>{})
                objects += CountTree(*root);
            Scenes::UnloadNow(job.Name);
            return {objects, true};
        }
        // The first step prepares the load and then goes on to build the first root as well.
        if (!job.Builder) {
            job.Document = Scenes::DocumentOf(job.Name);
            job.Building = std::make_unique<Scene>(job.Name);
            job.Builder = std::make_unique<ObjectBuilder>(*job.Building);
            job.Builder->BeginScene(*job.Document);
        }
        const Value::Map& roots = (*job.Document)["roots"].AsMap();
        if (job.NextRoot < roots.size()) {
            const int built = job.Builder->BuildRoot(roots[job.NextRoot++]);
            return {built, false};
        }
        Scenes::Adopt(std::move(job.Building), *job.Builder);
        return {0, true};
    };
    const int budget = BudgetOf(queue->Priority);
    int spent = 0;
    bool stepped = false;
    // What the hooks of a scene built now ask for waits for the next frame.
    for (std::size_t due = queue->Jobs.size(); due > 0 && !queue->Jobs.empty();) {
        // The budget is tested between steps, so a root is never split and may overshoot. At 100,
        // two roots of 60 objects are both built, since 60 is still below the limit, and the frame
        // ends at 120.
        if (stepped && spent >= budget) break;
        stepped = true;
        // Hooks run by the step may queue more jobs; appending to a deque keeps references to its
        // elements valid.
        Job& job = queue->Jobs.front();
        // This stays true if the step throws, so a failed job is dropped and the ones behind it
        // still get their turn.
        bool isOver = true;
        try {
            const auto [built, done] = step(job);
            spent += built;
            isOver = done;
        } catch (const std::exception& error) {
            Log::Error("{} of the scene '{}' failed: {}", job.IsUnload ? "The unload" : "The load", job.Name,
                       error.what());
        }
        if (isOver) {
            // The handle is copied because pop_front destroys the job along with its own.
            const Operation result = job.Result;
            queue->Jobs.pop_front();
            --due;
            result.Finish();
        } else {
            const std::size_t roots = (*job.Document)["roots"].AsMap().size();
            // The extra 1 stands for the final step: with three roots the values are 0.25, 0.5 and
            // 0.75, and 1 shows only when the operation is done.
            job.Result.SetProgress(static_cast<float>(job.NextRoot) / static_cast<float>(roots + 1));
        }
    }
}

}  // namespace engine
