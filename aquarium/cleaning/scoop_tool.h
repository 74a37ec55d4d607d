// Aquarium::WaterBucket and Aquarium::Shovel: the scooping tools of phases 1/8 and 3/6.
//
// Each trip is two touches: the tool takes a load where it is (the tank's "ColliderHolder" while
// emptying, the "Bucket" while refilling) and drops it at the other place, where it lets go of
// the finger and rests beside the bucket. The water bucket lowers (or raises) the tank's water
// by a fifth per trip; the shovel hides (or shows) one sand layer per trip. The bucket's fill
// picture follows moveCounter. When the last trip is done the tool and the bucket leave and the
// next phase starts 2.2 s later; the tutorial hand is told the next target after every touch.
#pragma once

#include <string>
#include <vector>

#include "aquarium/cleaning_item.h"
#include "platform/render/sprite.h"

namespace Aquarium {

class ScoopTool : public CleaningItem {
  public:
    engine::Ref<engine::SpriteRenderer> bucketImage;
    std::vector<engine::SpritePtr> bucketSprites;
    // Where the tool rests after a drop, beside the bucket (local to its parent).
    engine::Vec2 restPosition{};
    // Where a scoop or pour at the tank dips to: targetTransform's position plus the offset.
    engine::Ref<engine::GameObject> targetTransform;
    engine::Vec2 targetOffsetVector{};

    bool objectFull = false;
    int moveCounter = 0;
    engine::Vec2 target{};
    engine::Vec2 animStartPos{};
    float distance = 0.0f;

    void OnEnable() override;
    // The dip of a scoop or pour at the tank: the animation's MoveTowards / MoveBack events
    // send the tool towards `target` and back to where the scoop began.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetNextScreen();
    void ShowBucketPicture();

  protected:
    bool MayFollow() const override { return !isAnimating && !finished_; }
    float FollowFraction() const override;
    // True in the emptying half.
    virtual bool Emptying() const = 0;
    // The load is taken (`fromTank`: out of the tank) or dropped.
    virtual void TakeLoad(bool fromTank) = 0;
    virtual void DropLoad(bool intoTank) = 0;
    // True once the last trip of this half is done.
    virtual bool HalfDone() const = 0;
    virtual void EndHalf() = 0;
    virtual const char* AwayBool() const = 0;
    // Within this distance of a goal a dip move is over.
    virtual float MoveThreshold() const = 0;
    // How far the way back goes in one frame.
    virtual float MoveBackStep() const = 0;
    void Finish();
    void PlayState(const char* state);
    void SetMotionBool(const char* name, bool value);
    void SetBucketBool(const char* name, bool value);
    void PlayBucket(const char* state);

    // The scoop tools' delayed steps, for the subclasses' tables.
    static const engine::MessageTable& ScoopTable();

    bool finished_ = false;

  private:
    void BucketAway() { PlayBucket("BucketAway"); }
    void AimAtTank();
    void Step(engine::Vec2 goal, float maxStep);
    bool aimed_ = false;
};

class WaterBucket : public ScoopTool {
  public:
    // The tank's water: its parent's y scale is the level (1 full, 0 empty).
    engine::Ref<engine::GameObject> waterImage;
    engine::SpritePtr freshWater;
    bool waterOut = true;
    float waterScaleFactor = 0.2f;

    void Awake() override;
    void LowerWater();
    void RaiseWater();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.WaterBucket"; }

  protected:
    engine::Vec2 ClampDesignPoint(engine::Vec2 design) const override;
    bool Emptying() const override { return waterOut; }
    void TakeLoad(bool fromTank) override;
    void DropLoad(bool intoTank) override;
    bool HalfDone() const override;
    void EndHalf() override;
    const char* AwayBool() const override { return "WaterBucketAway"; }
    float MoveThreshold() const override { return 0.15f; }
    float MoveBackStep() const override;

  private:
    void SetWaterLevel(float level);
};

class Shovel : public ScoopTool {
  public:
    engine::Ref<engine::GameObject> sandImageHolder;
    bool sandOut = true;

    void Awake() override;
    void HideLayer();
    void ShowLayer();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.Shovel"; }

  protected:
    bool Emptying() const override { return sandOut; }
    void TakeLoad(bool fromTank) override;
    void DropLoad(bool intoTank) override;
    bool HalfDone() const override;
    void EndHalf() override;
    const char* AwayBool() const override { return "ShovelAway"; }
    float MoveThreshold() const override { return 0.1f; }
    float MoveBackStep() const override;

  private:
    void SetLayerShown(int layer, bool shown);
    int pendingLayer_ = 0;
};

}  // namespace Aquarium
