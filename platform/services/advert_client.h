// AdvertClient: banner, interstitial and rewarded-video adverts behind the games' advert facade.
//
// No advertising network is connected to this build: NoAdvertClient never has anything loaded,
// so the facade's "not ready" paths run. FakeAdvertClient lets a test decide what is loaded and
// when a rewarded video ends. Main thread only; a rewarded-video callback runs once.
#pragma once

#include <functional>
#include <utility>

namespace engine {

// true = the video was watched to the end (the reward is due).
using RewardedVideoCallback = std::function<void(bool completed)>;

class AdvertClient {
  public:
    virtual ~AdvertClient() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the interstitial if one is loaded; otherwise does nothing.
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoLoaded() const = 0;
    // Shows the rewarded video; `done` runs once when it ends (at once with false when none is
    // loaded).
    virtual void ShowRewardedVideo(RewardedVideoCallback done) = 0;
};

class NoAdvertClient final : public AdvertClient {
  public:
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo(RewardedVideoCallback done) override {
        if (done) {
            done(false);
        }
    }
};

class FakeAdvertClient final : public AdvertClient {
  public:
    void SetInterstitialLoaded(bool loaded) { interstitialLoaded_ = loaded; }
    void SetRewardedVideoLoaded(bool loaded) { rewardedLoaded_ = loaded; }

    void ShowBanner() override { bannerVisible_ = true; }
    void HideBanner() override { bannerVisible_ = false; }
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override {
        if (interstitialLoaded_) {
            ++interstitialShows_;
        }
    }
    bool IsRewardedVideoLoaded() const override { return rewardedLoaded_; }
    // A loaded video stays "playing" until FinishRewardedVideo(); none loaded answers false.
    void ShowRewardedVideo(RewardedVideoCallback done) override {
        if (!rewardedLoaded_) {
            if (done) {
                done(false);
            }
            return;
        }
        ++rewardedShows_;
        playing_ = std::move(done);
    }
    // Ends the playing rewarded video; returns false when none is playing.
    bool FinishRewardedVideo(bool completed) {
        if (!playing_) {
            return false;
        }
        RewardedVideoCallback done = std::exchange(playing_, nullptr);
        done(completed);
        return true;
    }

    bool BannerVisible() const { return bannerVisible_; }
    int InterstitialShows() const { return interstitialShows_; }
    int RewardedVideoShows() const { return rewardedShows_; }

  private:
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    bool bannerVisible_ = false;
    int interstitialShows_ = 0;
    int rewardedShows_ = 0;
    RewardedVideoCallback playing_;
};

}  // namespace engine
