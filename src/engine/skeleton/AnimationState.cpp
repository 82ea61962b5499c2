/*
 * Plays animations on numbered tracks and writes the mixed result into a skeleton. Each track
 * points at its current entry; _next leads to the entries queued behind it, _mixingFrom to the
 * older ones still fading out. Update moves time and switches or ends entries, then Apply poses
 * them and records what was shown, which the next Update uses to decide its switches. Listeners
 * are served from one queue, and draining it also frees an entry after its End or Dispose, so a
 * pointer to an entry must not be kept beyond that.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// How one timeline writes its property: from the setup pose (the first writer on track 0),
// over what is there, or adding to it.
enum class Blend { Setup, Replace, Add };

// The shortest turn from one angle to another, in (-180, 180].
float TurnBetween(float from, float to) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: from 170 to
  // -170 gives -340, then 20.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

// Writes one timeline into its bone or slot. Where the timeline has no value at this time, the
// Setup writer restores the setup pose and the others leave what is there. With Setup, weight 0
// also gives the setup pose, which is what a fade-out ends on.
void ApplyTimeline(const Timeline& timeline, Skeleton& skeleton, float time, float weight,
                   Blend blend, bool keyedAttachments) {
  float v[4];
  const size_t target = static_cast<size_t>(timeline.Target());
  switch (timeline.Kind()) {
    case TimelineKind::Rotate: {
      Bone& bone = skeleton.Bones()[target];
      const float setup = bone.data->rotation;
      if (!timeline.Sample(time, v)) {
        if (blend == Blend::Setup) bone.rotation = setup;
        return;
      }
      // Keyed angles are offsets from the setup angle. A partial Replace takes the shorter way
      // round: from 170 toward -170 at weight 0.5 it reaches 180, where plain interpolation would
      // pass through 0.
      if (blend == Blend::Setup)
        bone.rotation = setup + v[0] * weight;
      else if (blend == Blend::Add)
        bone.rotation += v[0] * weight;
      else if (weight >= 1)
        bone.rotation = setup + v[0];
      else
        bone.rotation += TurnBetween(bone.rotation, setup + v[0]) * weight;
      return;
    }
    case TimelineKind::Translate:
    case TimelineKind::Scale: {
      Bone& bone = skeleton.Bones()[target];
      const bool scale = timeline.Kind() == TimelineKind::Scale;
      float& x = scale ? bone.scaleX : bone.x;
      float& y = scale ? bone.scaleY : bone.y;
      const float setupX = scale ? bone.data->scaleX : bone.data->x;
      const float setupY = scale ? bone.data->scaleY : bone.data->y;
      if (!timeline.Sample(time, v)) {
        if (blend == Blend::Setup) x = setupX, y = setupY;
        return;
      }
      // A scale key multiplies the setup value, a translation key is added to it: with a setup of
      // 2 and a key of 1.5 the targets are 3 and 3.5. Add then contributes only the difference
      // from setup, 1 and 1.5.
      const float targetX = scale ? setupX * v[0] : setupX + v[0];
      const float targetY = scale ? setupY * v[1] : setupY + v[1];
      if (blend == Blend::Setup) {
        x = setupX + (targetX - setupX) * weight;
        y = setupY + (targetY - setupY) * weight;
      } else if (blend == Blend::Add) {
        x += (targetX - setupX) * weight;
        y += (targetY - setupY) * weight;
      } else {
        x += (targetX - x) * weight;
        y += (targetY - y) * weight;
      }
      return;
    }
    case TimelineKind::Color: {
      Slot& slot = skeleton.Slots()[target];
      const glm::vec4& setup = slot.data->color;
      if (!timeline.Sample(time, v)) {
        if (blend == Blend::Setup) slot.color = setup;
        return;
      }
      const glm::vec4 keyed(v[0], v[1], v[2], v[3]);
      // Colours have no additive form: Add moves toward the keyed colour just as Replace does.
      if (blend == Blend::Setup)
        slot.color = setup + (keyed - setup) * weight;
      else
        slot.color += (keyed - slot.color) * weight;
      return;
    }
    case TimelineKind::Attachment: {
      Slot& slot = skeleton.Slots()[target];
      // An attachment cannot be shown in part, so the weight plays no role here; a fading entry
      // passes keyedAttachments as false instead.
      const std::string* name = keyedAttachments ? timeline.AttachmentAt(time) : nullptr;
      if (!name) {
        // Before the first key (or fading out): the first writer shows the setup attachment.
        if (blend == Blend::Setup) {
          const std::string& setup = slot.data->attachment;
          slot.attachment =
              setup.empty() ? nullptr : skeleton.GetAttachment(timeline.Target(), setup);
        }
        return;
      }
      // An empty name is a real key that hides the slot, unlike a null name, which means there is
      // no key to follow.
      slot.attachment = name->empty() ? nullptr : skeleton.GetAttachment(timeline.Target(), *name);
      return;
    }
  }
}

// Whether an entry that entry mixes from (directly or further down) keys the property.
bool KeyedBefore(const TrackEntry* entry, uint32_t property) {
  // Older entries are posed first, so a property keyed further down the chain has already been
  // written in this pass, and resetting it to setup would lose that.
  for (const TrackEntry* from = entry->MixingFrom(); from; from = from->MixingFrom()) {
    if (from->GetAnimation().Keys(property)) return true;
  }
  return false;
}

}  // namespace

const Animation& AnimationState::EmptyAnimation() {
  // One static object, because entries keep the address of their animation.
  static const Animation empty("<empty>", {}, {}, 0);
  return empty;
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : _data(std::move(data)) {
  _queue.reserve(16);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData)
    : AnimationState(std::make_shared<AnimationStateData>(std::move(skeletonData))) {}

AnimationState::~AnimationState() = default;

// --- entries ---

TrackEntry* AnimationState::NewEntry(int track, const Animation& animation, bool loop,
                                     const TrackEntry* previous) {
  auto owned = std::unique_ptr<TrackEntry>(new TrackEntry());
  TrackEntry* entry = owned.get();
  // Only the address is kept: the animation has to outlive the entry.
  entry->_animation = &animation;
  entry->_trackIndex = track;
  entry->_loop = loop;
  entry->_animationEnd = animation.Duration();
  // With nothing before it there is nothing to fade from, so the entry shows at full strength at
  // once.
  entry->_mixDuration = previous ? _data->GetMix(*previous->_animation, animation) : 0.0f;
  entry->_ownerIndex = _entries.size();
  _entries.push_back(std::move(owned));
  return entry;
}

// Removes an entry without shifting the rest: the last one moves into its place and has its index
// corrected. Freeing index 1 of 4 moves the entry at 3 to 1.
void AnimationState::FreeEntry(TrackEntry* entry) {
  const size_t index = entry->_ownerIndex;
  if (index >= _entries.size() || _entries[index].get() != entry) return;
  std::swap(_entries[index], _entries.back());
  _entries[index]->_ownerIndex = index;
  _entries.pop_back();
}

// Grows the list with empty tracks as needed. The track must not be negative, and the reference
// holds only until the list grows again.
TrackEntry*& AnimationState::TrackSlot(int track) {
  if (static_cast<size_t>(track) >= _tracks.size())
    _tracks.resize(static_cast<size_t>(track) + 1, nullptr);
  return _tracks[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
  return _tracks[static_cast<size_t>(track)];
}

// --- setting and clearing ---

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
  const Animation* animation = _data->GetSkeletonData().FindAnimation(animationName);
  if (!animation) {
    Log::Error("Skeleton: animation not found: \"" + std::string(animationName) + "\" in \"" +
               _data->GetSkeletonData().Name() + "\"");
    return nullptr;
  }
  return SetAnimation(track, *animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  if (track < 0) {
    Log::Error("Skeleton: track " + std::to_string(track) + " is invalid");
    return nullptr;
  }
  TrackEntry* entry = SetAnimationQuietly(track, animation, loop);
  // Listeners run only now, when the links between the entries are complete.
  Drain();
  return entry;
}

// Queues the events but does not hand them out, so a caller can still adjust the entry before a
// listener sees it. Entries queued behind the current one are dropped.
TrackEntry* AnimationState::SetAnimationQuietly(int track, const Animation& animation, bool loop) {
  bool interrupt = true;
  TrackEntry* current = TrackSlot(track);
  if (current) {
    DisposeNext(current);
    if (!current->_applied) {
      // Never shown: replace it outright and mix from what it was mixing from.
      TrackEntry* older = current->_mixingFrom;
      TrackSlot(track) = older;
      if (older) older->_mixingTo = nullptr;
      current->_mixingFrom = nullptr;
      Queue(TrackEventType::Interrupt, current);
      Queue(TrackEventType::End, current);
      current = older;
      // The older entry was already told of its interruption when the skipped one replaced it. If
      // B follows A and C follows before B was ever applied, C mixes from A, and A hears Interrupt
      // once.
      interrupt = false;
    }
  }
  TrackEntry* entry = NewEntry(track, animation, loop, current);
  SetCurrent(track, entry, interrupt);
  return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                         float delay) {
  const Animation* animation = _data->GetSkeletonData().FindAnimation(animationName);
  if (!animation) {
    Log::Error("Skeleton: animation not found: \"" + std::string(animationName) + "\" in \"" +
               _data->GetSkeletonData().Name() + "\"");
    return nullptr;
  }
  return AddAnimation(track, *animation, loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                         float delay) {
  if (track < 0) {
    Log::Error("Skeleton: track " + std::to_string(track) + " is invalid");
    return nullptr;
  }
  TrackEntry* entry = AddAnimationQuietly(track, animation, loop, delay);
  Drain();
  return entry;
}

// Appends to the end of the track's queue. On an empty track the entry starts at once and the
// delay is not used.
TrackEntry* AnimationState::AddAnimationQuietly(int track, const Animation& animation, bool loop,
                                                float delay) {
  TrackEntry* last = TrackSlot(track);
  while (last && last->_next) last = last->_next;
  TrackEntry* entry = NewEntry(track, animation, loop, last);
  if (!last) {
    SetCurrent(track, entry, true);
    return entry;
  }
  last->_next = entry;
  entry->_previous = last;
  // A positive delay counts in the track time of the entry before. Zero or less counts back from
  // its completion, less the mix: with TrackComplete 2.0 and a mix of 0.2, a delay of 0 becomes
  // 1.8, so the fade ends as the old entry completes.
  if (delay <= 0) delay += last->TrackComplete() - entry->_mixDuration;
  entry->_delay = delay;
  return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (track < 0) return nullptr;
  TrackEntry* entry = SetAnimationQuietly(track, EmptyAnimation(), false);
  entry->_mixDuration = mixDuration;
  // Ending the track at the mix duration lets Update remove the empty entry once the fade has been
  // shown.
  entry->_trackEnd = mixDuration;
  Drain();
  return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  if (track < 0) return nullptr;
  // With TrackComplete 2.0, a default mix of 0.2 and a requested one of 0.5, a delay of 0 comes
  // back as 1.8 and is corrected to 1.5, so the longer fade still ends at 2.0.
  TrackEntry* entry = AddAnimationQuietly(track, EmptyAnimation(), false, delay);
  // The delay was counted back by the default mix; count it back by this one instead.
  if (delay <= 0 && entry->_previous) entry->_delay += entry->_mixDuration - mixDuration;
  entry->_mixDuration = mixDuration;
  entry->_trackEnd = mixDuration;
  Drain();
  return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  // Indexes and rereads the size each turn, because every call hands out events and a listener may
  // add a track.
  for (size_t track = 0; track < _tracks.size(); ++track) {
    if (_tracks[track]) SetEmptyAnimation(static_cast<int>(track), mixDuration);
  }
}

// Puts the entry on the track and links the one it replaces as the source of its fade, in both
// directions. The link is made even for a mix of 0; UpdateMixingFrom removes it after it has been
// shown.
void AnimationState::SetCurrent(int track, TrackEntry* entry, bool interrupt) {
  TrackEntry*& slot = TrackSlot(track);
  TrackEntry* from = slot;
  slot = entry;
  entry->_previous = nullptr;
  if (from) {
    if (interrupt) Queue(TrackEventType::Interrupt, from);
    entry->_mixingFrom = from;
    from->_mixingTo = entry;
    entry->_mixTime = 0;
  }
  Queue(TrackEventType::Start, entry);
}

// Cuts the links now and leaves the freeing to Drain. These entries never became current, so they
// get Dispose without End.
void AnimationState::DisposeNext(TrackEntry* entry) {
  for (TrackEntry* next = entry->_next; next;) {
    TrackEntry* after = next->_next;
    next->_next = nullptr;
    next->_previous = nullptr;
    Queue(TrackEventType::Dispose, next);
    next = after;
  }
  entry->_next = nullptr;
}

// Stops the track without a fade: the current entry, those queued and those fading out all go. The
// skeleton is not touched and keeps its last pose.
void AnimationState::ClearTrack(int track) {
  TrackEntry* current = GetCurrent(track);
  if (!current) return;
  Queue(TrackEventType::End, current);
  DisposeNext(current);
  for (TrackEntry* entry = current; entry->_mixingFrom;) {
    TrackEntry* from = entry->_mixingFrom;
    Queue(TrackEventType::End, from);
    entry->_mixingFrom = nullptr;
    from->_mixingTo = nullptr;
    entry = from;
  }
  // Emptied before the drain, so a listener that asks for the current entry does not get one about
  // to be freed.
  _tracks[static_cast<size_t>(track)] = nullptr;
  Drain();
}

void AnimationState::ClearTracks() {
  // When a listener calls this, a drain is already running; restoring the flag leaves the events
  // to that outer drain.
  const bool wasDraining = _draining;
  _draining = true;  // hand the events out once, at the end
  for (size_t track = 0; track < _tracks.size(); ++track) ClearTrack(static_cast<int>(track));
  _draining = wasDraining;
  Drain();
}

// --- time ---

void AnimationState::Update(float dt) {
  dt *= _timeScale;
  for (size_t track = 0; track < _tracks.size(); ++track) {
    TrackEntry* current = _tracks[track];
    if (!current) continue;
    // The entry's own time scale affects its track time only. Fades advance by dt, so slowing an
    // entry does not stretch its mix.
    float delta = dt * current->_timeScale;
    if (current->_delay > 0) {
      current->_delay -= delta;
      if (current->_delay > 0) continue;
      // Whatever exceeds the delay is played: a delay of 0.1 and a step of 0.25 leave 0.15.
      delta = -current->_delay;
      current->_delay = 0;
    }
    // The track time this entry was last shown at decides the switch, so an entry is applied
    // at its end (and completes) before the next one takes over.
    const float shownAt = current->_applied ? current->_lastTrackTime : current->_trackTime;
    if (TrackEntry* next = current->_next) {
      const float overshoot = shownAt - next->_delay;
      if (overshoot >= 0) {
        next->_delay = 0;
        // The overshoot is in the old entry's time, so it is divided by that scale and multiplied
        // by the new one; a scale of 0 cannot be divided by. With both scales 1, a delay of 1.0,
        // last shown at 1.05 and a step of 0.016, the next entry starts at 0.066.
        next->_trackTime += current->_timeScale == 0
                                ? 0
                                : (overshoot / current->_timeScale + dt) * next->_timeScale;
        current->_trackTime += delta;
        current->_next = nullptr;
        SetCurrent(static_cast<int>(track), next, true);
        // SetCurrent set the new mix time to 0, and the continue below skips UpdateMixingFrom, so
        // the fades are advanced here.
        for (TrackEntry* entry = next; entry->_mixingFrom; entry = entry->_mixingFrom)
          entry->_mixTime += dt;
        continue;
      }
    } else if (current->_applied && shownAt >= current->_trackEnd && !current->_mixingFrom) {
      // The entry must have been shown at its end first, since that is where Apply gives it weight
      // 0.
      _tracks[track] = nullptr;
      Queue(TrackEventType::End, current);
      continue;
    }
    if (current->_mixingFrom) UpdateMixingFrom(current, dt);
    current->_trackTime += delta;
  }
  Drain();
}

// Advances the fades of a chain, oldest first, and drops at most one finished source per level.
void AnimationState::UpdateMixingFrom(TrackEntry* to, float dt) {
  TrackEntry* from = to->_mixingFrom;
  if (!from) return;
  UpdateMixingFrom(from, dt);
  // Done once it has been shown with the mix run out (mixTime > 0: it was shown at all).
  if (to->_mixTime > 0 && to->_mixTime >= to->_mixDuration) {
    // The finished entry is taken out of the middle: if C mixes from B and B from A, C now mixes
    // from A. The mix of C has already run out, so A follows at the next update.
    to->_mixingFrom = from->_mixingFrom;
    if (from->_mixingFrom) from->_mixingFrom->_mixingTo = to;
    from->_mixingFrom = nullptr;
    from->_mixingTo = nullptr;
    Queue(TrackEventType::End, from);
    return;
  }
  from->_trackTime += dt * from->_timeScale;
  to->_mixTime += dt;
}

// --- posing ---

bool AnimationState::Apply(Skeleton& skeleton) {
  bool applied = false;
  // Tracks are applied in rising order, so a higher one writes over or adds to the pose of those
  // below.
  for (size_t track = 0; track < _tracks.size(); ++track) {
    TrackEntry* current = _tracks[track];
    if (!current || current->_delay > 0) continue;
    applied = true;
    float weight = current->_alpha;
    if (current->_mixingFrom) {
      // The older entries have to be posed first; the returned mix is the share this entry takes
      // over from them.
      weight *= ApplyMixingFrom(current, skeleton, static_cast<int>(track));
    } else if (current->_trackTime >= current->_trackEnd && !current->_next) {
      weight = 0;  // its last showing: back to the setup pose
    }
    ApplyEntry(current, skeleton, static_cast<int>(track), weight, false);
    // Also marks the entry as shown and stores its times, on which the switches in Update depend.
    QueueEvents(current, current->AnimationTime(), true);
  }
  // Handed out after all tracks are posed, so listeners cannot change the tracks in the middle of
  // the loop.
  Drain();
  return applied;
}

float AnimationState::ApplyMixingFrom(TrackEntry* to, Skeleton& skeleton, int track) {
  TrackEntry* from = to->_mixingFrom;
  if (from->_mixingFrom) ApplyMixingFrom(from, skeleton, track);
  // A mix of 0 counts as finished and avoids the division. At 0.05 of 0.2 the mix is 0.25, so the
  // old entry keeps 0.75 of its alpha.
  const float mix = to->_mixDuration <= 0 ? 1.0f : std::min(1.0f, to->_mixTime / to->_mixDuration);
  ApplyEntry(from, skeleton, track, from->_alpha * (1 - mix), true);
  // A crossfade of one frame shows nothing of the old entry, so it has nothing to report.
  if (to->_mixDuration > 0) QueueEvents(from, from->AnimationTime(), false);
  return mix;
}

void AnimationState::ApplyEntry(TrackEntry* entry, Skeleton& skeleton, int track, float weight,
                                bool mixingOut) {
  const float time = entry->AnimationTime();
  const TrackEntry* to = entry->_mixingTo;
  for (const Timeline& timeline : entry->_animation->Timelines()) {
    const uint32_t property = timeline.PropertyId();
    Blend blend = Blend::Replace;
    // Only the first writer of a property on track 0 starts from the setup pose, which clears what
    // the last frame left there.
    if (track == 0 && !KeyedBefore(entry, property))
      blend = Blend::Setup;
    else if (track > 0 && entry->_mixBlend == MixBlend::Add)
      blend = Blend::Add;
    float timelineWeight = weight;
    bool keyedAttachments = true;
    if (mixingOut) {
      // What the entry fading in also keys is held at full weight and crossfaded by it; the
      // rest fades toward the setup pose. Attachments switch at once.
      const bool heldByNext = to && to->_animation->Keys(property);
      // Holding avoids a dip. Moving from 10 to 20 at mix 0.25 with setup 0, the old entry writes
      // 10 and the new one brings it to 12.5. Fading the old one as well would write 7.5 first and
      // end at 10.625.
      if (heldByNext) timelineWeight = entry->_alpha;
      keyedAttachments = false;
      if (timeline.Kind() == TimelineKind::Attachment && heldByNext) continue;
    }
    ApplyTimeline(timeline, skeleton, time, timelineWeight, blend, keyedAttachments);
  }
}

// --- events ---

void AnimationState::QueueEvents(TrackEntry* entry, float animationTime, bool userEvents) {
  const float length = entry->_animationEnd - entry->_animationStart;
  // On the first showing or after a seek, an event exactly at the starting time has not been
  // reported yet, so it is included.
  const bool fromStart = !entry->_applied || entry->_seekPending;
  const float lastTrackTime = entry->_seekPending ? entry->_seekTrackTime : entry->_lastTrackTime;
  const float lastAnimationTime = entry->_seekPending
                                      ? entry->AnimationTimeAt(entry->_seekTrackTime)
                                      : entry->_lastAnimationTime;
  userEvents = userEvents && !entry->_animation->Events().empty();

  if (entry->_loop) {
    if (length <= 0) {
      // A loop without length has no passes to count, so it completes each time it is applied.
      Queue(TrackEventType::Complete, entry);
    } else {
      const float passes = std::floor(entry->_trackTime / length);
      const float lastPasses = lastTrackTime < 0 ? 0.0f : std::floor(lastTrackTime / length);
      // Several passes in one step report a single completion: with length 1, going from 0.5 to
      // 3.2 queues one Complete.
      const bool complete = passes > 0 && passes > lastPasses;
      const float lastWrapped = lastTrackTime < 0
                                    ? entry->_animationStart
                                    : entry->_animationStart + std::fmod(lastTrackTime, length);
      if (complete) {
        // At a wrap the events come in playing order. With length 1, from 0.9 to 1.2, those after
        // 0.9 up to the end come first, then Complete, then those from the start up to 0.2.
        if (userEvents) QueueUserEvents(entry, lastWrapped, entry->_animationEnd, fromStart);
        Queue(TrackEventType::Complete, entry);
        if (userEvents) QueueUserEvents(entry, entry->_animationStart, animationTime, true);
      } else if (userEvents && entry->_trackTime >= lastTrackTime) {
        QueueUserEvents(entry, lastWrapped, animationTime, fromStart);
      }
    }
  } else {
    if (userEvents) QueueUserEvents(entry, lastAnimationTime, animationTime, fromStart);
    // True only in the step that reaches the end; an entry that stays there does not complete
    // again.
    if (animationTime >= entry->_animationEnd && lastAnimationTime < entry->_animationEnd) {
      Queue(TrackEventType::Complete, entry);
    }
  }

  entry->_applied = true;
  entry->_seekPending = false;
  entry->_lastTrackTime = entry->_trackTime;
  entry->_lastAnimationTime = animationTime;
}

void AnimationState::QueueUserEvents(TrackEntry* entry, float from, float to, bool includeFrom) {
  for (const EventData& event : entry->_animation->Events()) {
    if (event.time < entry->_animationStart || event.time > entry->_animationEnd) continue;
    // The start is normally left out and the end included, so an event on a frame boundary fires
    // once: at 0.4, it belongs to the step from 0.3 to 0.4, not to the next.
    const bool afterFrom = includeFrom ? event.time >= from : event.time > from;
    if (afterFrom && event.time <= to) Queue(TrackEventType::Event, entry, &event);
  }
}

void AnimationState::Drain() {
  // A call from within a listener returns here; the running loop reaches what it queued.
  if (_draining) return;
  _draining = true;
  // Listeners may queue more events while this runs; they are handed out in this same pass.
  for (size_t i = 0; i < _queue.size(); ++i) {
    // Copied, since a listener may grow the queue and move its elements.
    const QueuedEvent queued = _queue[i];
    Deliver(queued.entry, queued.type, queued.event);
    // An ended entry hears Dispose straight after End, and its memory goes right after that, so
    // nothing may use the entry past this step.
    if (queued.type == TrackEventType::End) Deliver(queued.entry, TrackEventType::Dispose, nullptr);
    if (queued.type == TrackEventType::End || queued.type == TrackEventType::Dispose)
      FreeEntry(queued.entry);
  }
  _queue.clear();
  // Erased only after the loop, because Deliver goes through the listeners by index.
  std::erase_if(_listeners, [](const StateListener& listener) { return listener.removed; });
  _draining = false;
}

void AnimationState::Deliver(TrackEntry* entry, TrackEventType type, const EventData* event) {
  // A listener is moved out while it runs, so it may replace or remove itself safely.
  if (entry->_listener) {
    Listener own = std::move(entry->_listener);
    entry->_listenerReplaced = false;
    own(*entry, type, event);
    if (!entry->_listenerReplaced) entry->_listener = std::move(own);
  }
  // The entry's own listener has gone first. The size is read anew each turn, so a listener added
  // during this event also receives it.
  for (size_t i = 0; i < _listeners.size(); ++i) {
    if (_listeners[i].removed || !_listeners[i].listener) continue;
    const int id = _listeners[i].id;
    // Moved out because adding a listener may reallocate the list, and removing one clears its
    // function, while it is still running.
    Listener listener = std::move(_listeners[i].listener);
    listener(*entry, type, event);
    // The list may have grown meanwhile, but entries only leave it after the drain.
    if (_listeners[i].id == id && !_listeners[i].removed)
      _listeners[i].listener = std::move(listener);
  }
}

// Identifiers count up and are not reused, so an old one cannot remove a newer listener.
int AnimationState::AddListener(Listener listener) {
  const int id = _nextListenerId++;
  _listeners.push_back({id, std::move(listener), false});
  return id;
}

void AnimationState::RemoveListener(int id) {
  for (StateListener& listener : _listeners) {
    if (listener.id == id) {
      // During a drain the record is only marked and emptied, which keeps the positions Deliver is
      // counting on.
      listener.removed = true;
      listener.listener = nullptr;
    }
  }
  if (!_draining)
    std::erase_if(_listeners, [](const StateListener& listener) { return listener.removed; });
}

}  // namespace engine
