#pragma once
// A vine growing in its cell: its step models follow one another over the tree's grow time, and it reports itself
// finished when ripe. OriginProductInProcess is the vine a planter sets out: its seedling rides in the planter's hand
// first, and its steps only begin once the seedling is back.
#include "game/model/InGameData.h"
#include "game/world/products/Product.h"

#include <vector>

// One growth step: the model it shows and its share of the grow time.
struct ProductInProcessData {
    Ref<Node> Model;
    float Ratio = 0;
};

class ProductInProcess : public Product {
public:
    // data: [kind row, ProductType, SaveOriginalProductData or nothing, start finished (bool, read without a record)].
    void Init(const InitData& data) override;

    bool IsFinished() const override { return _isFinished; }
    bool HasStart() const override { return !_isFinished && _currentTime > 0; }
    Quillon::SaveOriginalProductData GetOrignalData() const;

    // The steps, paired from the template's two lists.
    std::vector<ProductInProcessData> ProcessData() const;
    float MaxTimeToComplete() const { return _maxTimeToComplete; }
    float CurrentTime() const { return _currentTime; }
    float CurrentTimeInProgress() const { return _currentTimeInProgress; }
    int CurrentProgress() const { return _currentProgress; }
    // Instance ids of the step models whose shake is running.
    const std::vector<int>& AlreadyTween() const { return _alreadyTween; }

    // The step-change shake; a model already shaking is not shaken again.
    void ChangeModelShake(Node& model, int id);

    // Template: the step models and their ratios, in step order.
    std::vector<Ref<Node>> ProcessModels;
    std::vector<float> ProcessRatios;

protected:
    void OnCreated() override;
    void UpdateLogic(float deltaTime) override;
    bool HasLogic() const override { return true; }
    // Time grown, and, when advance is set, the step changes.
    void Grow(float deltaTime, bool advance);
    void ShowStep(int index);
    void HideAllSteps();
    int LastStep() const;
    float StepLength(int index) const;

    float _maxTimeToComplete = 0;
    float _currentTime = 0;
    float _currentTimeInProgress = 0;
    int _currentProgress = 0;
    bool _isFinished = false;
    float _totalRatio = 1;
    std::vector<int> _alreadyTween;

public:
    BOOST_DESCRIBE_CLASS(ProductInProcess, (Product), (ProcessModels, ProcessRatios), (), ())
};

class OriginProductInProcess : public ProductInProcess {
public:
    void Init(const InitData& data) override;

    // Puts the seedling into a hand, noting where it stood.
    void AttachTo(Node& parent);
    // Sets the seedling back where it stood; the steps may begin, one step on.
    void BackToParent();
    bool BeginProgress() const { return _beginProgress; }

    // Template: the part of the model the planter carries.
    Ref<Node> _movingObject;

protected:
    void OnStart() override;
    void UpdateLogic(float deltaTime) override;

private:
    // Dug, then planted: any later step grows over the mound and the seedling set in it.
    static constexpr int PlantedStep = 1;
    bool GrownOver() const { return _isFinished || _currentProgress > PlantedStep; }
    // Shown in the mound from planting until the vine grows over it; in a hand it stays as it is.
    void ShowSeedling();

    Ref<Node> _parentMovingObject;
    glm::vec3 _position{0};
    glm::vec3 _rotation{0};
    bool _beginProgress = false;

public:
    BOOST_DESCRIBE_CLASS(OriginProductInProcess, (ProductInProcess), (_movingObject), (), ())
};
