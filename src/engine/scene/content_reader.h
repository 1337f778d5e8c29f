#pragma once

#include <functional>
#include <vector>

#include "engine/core/reader.h"

namespace engine {

class SceneObject;

enum class DocumentKind { Asset, Template, Scene };

// An asset names its `type`, a scene lists its `roots`, and anything else is a template.
DocumentKind KindOf(const Value& document);
// A document marked `abstract` is only a base for others: it need not be complete, so its checks are not run.
bool IsAbstract(const Value& document);
Value WithoutAbstractMark(Value document);

// While one exists, content that is loaded leaves its checks here; the content build then runs them.
class ContentChecks {
public:
    ContentChecks();
    ContentChecks(const ContentChecks&) = delete;
    ~ContentChecks();

    // Runs and forgets the checks gathered so far. Answers a "file:line: reason" for each that failed.
    std::vector<std::string> Run();

private:
    friend class ContentReader;

    struct Pending {
        SourceLocation Where;
        std::function<void()> Check;
    };

    static inline ContentChecks* _current = nullptr;
    std::vector<Pending> _pending;
};

// Reads content: strictly, and with access to types, assets and objects.
class ContentReader : public Reader {
public:
    // `scope` is the object that paths start from; null where there is none, as in an asset.
    explicit ContentReader(SceneObject* scope = nullptr, bool isAbstract = false)
        : _scope(scope), _isAbstract(isAbstract) {}

    bool IsStrict() const override { return true; }
    std::string_view TypeKey() const override { return "type"; }
    std::unique_ptr<Described> Create(const Value& typeName) override;
    std::shared_ptr<Described> LoadAsset(const Value& path) override;
    Tracked* FindTarget(const Value& path, const TargetType& type) override;
    bool IsChecking() const override { return ContentChecks::_current && !_isAbstract; }
    void CheckLater(SourceLocation where, std::function<void()> check) override;

private:
    Ref<SceneObject> FindObject(std::string_view path) const;

    SceneObject* _scope;
    bool _isAbstract;
};

}  // namespace engine
