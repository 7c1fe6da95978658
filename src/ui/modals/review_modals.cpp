// The dialogs that lead out of the game: a request to rate it, and another game of ours.

#include "core/catalog.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/links.h"
#include "persistence/services/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/ref_init_system.h"
#include "ui/modals/components.h"

namespace {

/// Bound to the review entity.
class ReviewAppModal final : public ModalView {
    BEHAVIOUR(ReviewAppModal, ModalView);

    void OnReviewButtonClicked() {
        if (entity.IsValid()) entity.Set<ReviewRequestEvent>();
        Hide();
    }

private:
    Button& reviewButton = Child<Button>("reviewButton").OnClick(*this, &ReviewAppModal::OnReviewButtonClicked);
    Button& laterButton = Child<Button>("laterButton").OnClick(*this, &ReviewAppModal::Hide);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ReviewAppModal::Hide);
};

class ReviewAppModalInitSystem final : public RefInitSystem<ReviewAppModal> {
public:
    void Init() override {
        for (const EntityHandle entity : reviews) BindRefToEntity(entity);
    }

private:
    EntityFilter<With<ReviewAppComponent>> reviews{this};
};

class ReviewAppModalSystem final : public ShowModalOnEventSystem<ReviewAppModal, ReviewAppModalShowEvent> {};

/// Bound to the entity of the game that it shows.
class CrossPromoModal final : public ModalView {
    BEHAVIOUR(CrossPromoModal, ModalView);

    void Show() override {
        appNameText.text = entity.Get<NameComponent>().Name();
        ModalView::Show();
    }

    /// A platform that has no link opens nothing, and is told so as a link that fails is.
    void ShowApp() const {
        if (entity.IsValid()) entity.Set(OpenURLRequestEvent{entity.Get<TargetURLPratformComponent>().promo.url});
    }

private:
    Text& appNameText = Child<Text>("appNameText");
    Button& showAppButton = Child<Button>("showAppButton").OnClick(*this, &CrossPromoModal::ShowApp);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &CrossPromoModal::Hide);
};

/// Unlike the review's, the link here is the running platform's own or none.
class CrossPromoInitSystem final : public RefInitSystem<CrossPromoModal> {
public:
    void Init() override {
        for (auto [entity, links] : promotions) {
            URLPlatform chosen;
            for (const URLPlatform& link : links.PromoUrls) {
                if (link.platform == device->platform) {
                    chosen = link;
                    break;
                }
            }
            entity.GetOrAdd<TargetURLPratformComponent>().promo = chosen;
            BindRefToEntity(entity);
        }
    }

private:
    EntityFilter<URLPlatformVariantsComponent, With<CrossPromoComponent>> promotions{this};
    Injected<const Device> device{this};
};

class CrossPromoModalSystem final : public ShowModalOnEventSystem<CrossPromoModal, CrossPromoModalShowEvent> {};

}  // namespace

void RegisterReviewModals(Catalog& catalog) {
    catalog.AddBehaviour<ReviewAppModal>();
    catalog.AddBehaviour<CrossPromoModal>();
    auto& systems = catalog.systems;
    systems.Add<ReviewAppModalInitSystem>(UISystemGroupType::UI);
    systems.Add<CrossPromoInitSystem>(UISystemGroupType::UI);
    systems.Add<ReviewAppModalSystem>(UISystemGroupType::UI).Handler();
    systems.Add<CrossPromoModalSystem>(UISystemGroupType::UI).Handler();
}
