/*
 * Grows a vine on two clocks: the total time decides when it is finished, the time within the step
 * decides when the next model shows. Init restores both from a saved record, UpdateLogic feeds
 * them through Grow, and GetOrignalData writes the same fields out again. The planter's variant
 * runs the total clock from the start but holds the steps back until BackToParent has set its
 * seedling home.
 */
#include "game/world/products/ProductInProcess.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

REGISTER_COMPONENT(ProductInProcess)
REGISTER_COMPONENT(OriginProductInProcess)

void ProductInProcess::OnCreated() {
    Product::OnCreated();
    float sum = 0;
    for (float ratio : ProcessRatios)
        sum += ratio;
    // The sum turns the ratios into shares, so they need not add up to 1; the fallback keeps
    // StepLength from dividing by zero.
    _totalRatio = sum > 0 ? sum : 1;
}

void ProductInProcess::Init(const InitData& data) {
    Product::Init(data);
    _alreadyTween.clear();
    _maxTimeToComplete = _treeData.GrowTime;
    HideAllSteps();
    // A saved record wins; the start-finished flag is read just when there is none.
    if (auto* record = Arg<Quillon::SaveOriginalProductData>(data, 2)) {
        _currentTime = record->CurrentTime;
        _currentTimeInProgress = record->CurrentTimeInProgress;
        // The saved step may lie beyond the models this template has.
        _currentProgress = std::clamp(record->CurrentProgress, 0, LastStep());
        _coinValue = record->CoinValue;
        _logValue = record->LogValue;
        _isFinished = record->IsFinish;
    } else if (auto* finished = Arg<bool>(data, 3)) {
        _isFinished = *finished;
    }
    if (_isFinished) {
        _currentTimeInProgress = 0;
        _currentProgress = LastStep();
        _currentTime = _maxTimeToComplete;
    }
    ShowStep(_currentProgress);
}

std::vector<ProductInProcessData> ProductInProcess::ProcessData() const {
    std::vector<ProductInProcessData> steps;
    for (size_t i = 0; i < ProcessModels.size(); ++i)
        steps.push_back({ProcessModels[i], i < ProcessRatios.size() ? ProcessRatios[i] : 0.0f});
    return steps;
}

Quillon::SaveOriginalProductData ProductInProcess::GetOrignalData() const {
    Quillon::SaveOriginalProductData data;
    data.IsEmpty = false;
    data.KindOfVineyardID = _kindOfVineyardData.ID;
    data.CurrentProgress = _currentProgress;
    data.CurrentTime = _currentTime;
    data.CurrentTimeInProgress = _currentTimeInProgress;
    data.CoinValue = _coinValue;
    data.LogValue = _logValue;
    data.IsFinish = _isFinished;
    return data;
}

void ProductInProcess::UpdateLogic(float deltaTime) { Grow(deltaTime, true); }

void ProductInProcess::Grow(float deltaTime, bool advance) {
    if (_isFinished) return;
    _currentTime += deltaTime;
    int steps = static_cast<int>(ProcessModels.size());
    if (advance && _currentProgress < steps) {
        _currentTimeInProgress += deltaTime;
        float length = StepLength(_currentProgress);
        if (_currentTimeInProgress > length) {
            if (auto& model = ProcessModels[static_cast<size_t>(_currentProgress)]) model->SetActive(false);
            // The surplus carries over: with a length of 10, a step time of 10.5 leaves 0.5 for
            // the next step. One call changes at most one step, so after a long frame the rest
            // follows over the next calls.
            _currentTimeInProgress -= length;
            _currentProgress = std::min(_currentProgress + 1, LastStep());
            ShowStep(_currentProgress);
            auto& shown = ProcessModels[static_cast<size_t>(_currentProgress)];
            bool shaking = std::ranges::find(_alreadyTween, _currentProgress) != _alreadyTween.end();
            if (shown && !shaking) ChangeModelShake(*shown, _currentProgress);
        }
    }
    // Ripeness rests on the total time alone, so a vine whose steps are held back can still
    // finish.
    if (_currentTime >= _maxTimeToComplete) {
        _isFinished = true;
        ShowStep(LastStep());
    }
}

void ProductInProcess::ChangeModelShake(Node& model, int id) {
    // The id stays listed until the scale punch completes, and Grow does not shake a listed step
    // again.
    _alreadyTween.push_back(id);
    Tweens::PunchPosition(model, {0.1f, 0.02f, 0.1f}, 0.5f, 10, 1)->SetEase(Ease::OutCirc);
    Ref<ProductInProcess> self(this);
    Tweens::PunchScale(model, glm::vec3(0.2f), 0.5f, 0, 0)->SetEase(Ease::OutCirc).OnComplete([self, id] {
        if (self) std::erase(self->_alreadyTween, id);
    });
}

void ProductInProcess::ShowStep(int index) {
    // LastStep gives 0 even for a template without models, so the range check belongs here. Other
    // models keep their state; hiding them is up to the caller.
    if (index < 0 || index >= static_cast<int>(ProcessModels.size())) return;
    if (auto& model = ProcessModels[static_cast<size_t>(index)]) model->SetActive(true);
}

void ProductInProcess::HideAllSteps() {
    for (auto& model : ProcessModels)
        if (model) model->SetActive(false);
}

int ProductInProcess::LastStep() const { return std::max(static_cast<int>(ProcessModels.size()) - 1, 0); }

float ProductInProcess::StepLength(int index) const {
    // A step without a ratio lasts 0. With ratios 1, 1 and 2 and a grow time of 40, the steps last
    // 10, 10 and 20.
    float ratio = index < static_cast<int>(ProcessRatios.size()) ? ProcessRatios[static_cast<size_t>(index)] : 0.0f;
    return ratio / _totalRatio * _maxTimeToComplete;
}

void OriginProductInProcess::OnStart() {
    ProductInProcess::OnStart();
    // A seedling taken into a hand before this frame has its parent noted already.
    if (_movingObject && !_parentMovingObject) _parentMovingObject = Ref<Node>(_movingObject->Parent());
}

void OriginProductInProcess::Init(const InitData& data) {
    ProductInProcess::Init(data);
    // A vine restored with a step or time on record counts as planted, so its steps go on without
    // a trip through a hand.
    _beginProgress = _currentProgress != 0 || _currentTime != 0 || _currentTimeInProgress != 0;
    ShowSeedling();
}

void OriginProductInProcess::ShowSeedling() {
    // A seedling hanging under another parent is in a hand and is left alone.
    if (!_movingObject || (_parentMovingObject && _movingObject->Parent() != _parentMovingObject.Get())) return;
    _movingObject->SetActive(_beginProgress && !GrownOver());
}

void OriginProductInProcess::AttachTo(Node& parent) {
    if (!_movingObject) return;
    if (!_parentMovingObject) _parentMovingObject = Ref<Node>(_movingObject->Parent());
    Node& moving = *_movingObject;
    moving.SetActive(true);
    // The pose must be read before the zero pose of the hand replaces it; BackToParent restores
    // it.
    _position = moving.LocalPosition();
    _rotation = moving.LocalEuler();
    moving.SetParent(&parent, false);
    moving.SetLocalPosition(glm::vec3(0));
    moving.SetLocalEuler(glm::vec3(0));
}

void OriginProductInProcess::BackToParent() {
    if (_movingObject && _parentMovingObject) {
        Node& moving = *_movingObject;
        moving.SetParent(_parentMovingObject.Get(), false);
        moving.SetLocalPosition(_position);
        moving.SetLocalEuler(_rotation);
    }
    // Flag and step are set before ShowSeedling reads them: step 0 becomes 1, which is still
    // PlantedStep, so the seedling shows.
    _beginProgress = true;
    _currentProgress += 1;
    ShowSeedling();
}

void OriginProductInProcess::UpdateLogic(float deltaTime) {
    const bool grownOver = GrownOver();
    Grow(deltaTime, _beginProgress);
    if (GrownOver() != grownOver) ShowSeedling();
}
