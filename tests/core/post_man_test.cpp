// The message passer, driven the way the game drives it: a PostMan component on a
// scene object, receivers that register when they start, and frames.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/post_man.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Msg;
using brassmoor::MsgReceiver;
using brassmoor::PostMan;
using testing_support::TestWorld;

// Writes "<object name>:<key>" for every message it hears, keeps a copy of the
// record, then runs its reaction.
class Ear : public MsgReceiver {
 public:
  // The log is borrowed and shared: the ears of one test write to the same vector, so its order
  // shows the order of delivery across receivers. It must outlive each message delivered to them.
  explicit Ear(std::vector<std::string>* log) : log_(log) {}
  // Registration waits for Start, so an Ear that was only added hears nothing until a frame has
  // started it. A test that needs it sooner calls Register itself.
  void Start() override { PostMan::instance->Register(this); }
  void OnDisable() override {
    // The instance reads null once the PostMan is destroyed, and at teardown that can come before
    // this receiver is disabled.
    if (removeOnDisable && PostMan::instance) PostMan::instance->Remove(this);
  }
  bool OnMessage(const Msg& msg) override {
    // Logged before the reaction runs, so whatever the reaction sends at once appears after the
    // entry that caused it: "C:m1", then "C:now".
    log_->push_back(name() + ":" + msg.type);
    // A copy is needed because the record is cleared after delivery and used again; a kept
    // reference would show blank or foreign fields.
    copies.push_back(msg);
    // Calling an empty std::function throws, and ears without a reaction are the normal case.
    if (react) react(msg);
    return true;
  }

  std::function<void(const Msg&)> react;
  // Off by default: a destroyed Ear then leaves its entry in the receiver list, and the PostMan
  // has to find out by itself. When set, the Ear takes itself out while it is being disabled.
  bool removeOnDisable = false;
  std::vector<Msg> copies;

 private:
  std::vector<std::string>* log_;
};

class Harness {
 public:
  // Fetched before a receiver can be added, because Ear::Start uses PostMan::instance without a
  // check.
  Harness() { postMan = &world.postMan(); }

  Ear* Add(const std::string& name) {
    Ear* ear = world.scene().CreateObject(name)->AddComponent<Ear>(&heard);
    // The map holds plain pointers into the scene and is not told of destruction, so an entry must
    // not be used after its object is destroyed. Adding a name a second time replaces the pointer.
    ears[name] = ear;
    return ear;
  }
  // Adds the receivers in this order and runs a frame, in which they register.
  void Register(std::initializer_list<const char*> names) {
    // All are added before the one frame, so they register in the same frame and in the order
    // given.
    for (const char* n : names) Add(n);
    world.Frame();
  }
  // at() throws for a name never added, where the map's own [] would insert a null pointer.
  Ear& operator[](const std::string& name) { return *ears.at(name); }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    // The swap empties heard as it hands over the content, so each Take covers only what arrived
    // since the one before. The vector object itself stays in place, so the pointers held by the
    // ears remain valid.
    out.swap(heard);
    return out;
  }
  // The registered receivers' names, read from the receiver list.
  std::vector<std::string> Registered() const {
    std::vector<std::string> names;
    // Entries whose receiver has been destroyed read as null and are skipped, so the result can be
    // shorter than objList. Compare objList's size as well where leftover entries matter.
    for (const auto& r : postMan->objList)
      if (r) names.push_back(r->name());
    return names;
  }
  bool AnyRecordActive() const {
    // Goes by poolSize() and not by 50, since a full pool grows.
    for (size_t p = 0; p < postMan->poolSize(); ++p)
      if (postMan->record(p).active) return true;
    return false;
  }

  // Declared first and so destroyed last: when the scene goes down, heard and ears are already
  // gone. Callbacks that run at teardown, such as OnDisable, must therefore not touch the log.
  TestWorld world;
  PostMan* postMan = nullptr;
  std::vector<std::string> heard;
  std::map<std::string, Ear*> ears;
};

using Log = std::vector<std::string>;

TEST(PostMan, WakesWithFiftyRecordsAndClearsItsInstanceWhenDestroyed) {
  Harness h;
  EXPECT_EQ(PostMan::instance, h.postMan);
  EXPECT_EQ(h.postMan->poolSize(), 50u);
  // A record's id equals its position in the pool. Later tests rely on this when they look up
  // record(id).
  for (size_t p = 0; p < 50; ++p) EXPECT_EQ(h.postMan->record(p).id, static_cast<int>(p));
  h.world.scene().Destroy(&h.postMan->gameObject());
  h.world.Frame();
  EXPECT_EQ(PostMan::instance, nullptr);
}

TEST(PostMan, ShowsItsPoolOnTheOptionalDiagnosticText) {
  TestWorld world;
  // The text object exists before the PostMan is fetched, and no frame runs in between: the link
  // and the first caption are expected straight away, the running counts only after a frame.
  auto* text = world.scene().CreateObject("txtPostMan")->AddComponent<engine::TextMesh>();
  auto* postMan = &world.postMan();
  EXPECT_EQ(postMan->debugTxt.get(), text);
  EXPECT_EQ(text->text, "postMan = 50");
  std::vector<std::string> heard;
  world.scene().CreateObject("A")->AddComponent<Ear>(&heard);
  world.Frame();
  EXPECT_EQ(text->text, "msgs 50/ dead 0");
}

TEST(PostMan, QueuedMessagesWaitForTheFirstReceiverAndReachTheLastRegisteredFirst) {
  Harness h;
  h.postMan->SendMessage("early");
  // Frames without a registered receiver leave the record active, so the message is kept and not
  // dropped.
  h.world.Frames(2);
  EXPECT_TRUE(h.postMan->record(0).active);
  // The ears start and the waiting message goes out within this one frame, so even the last to
  // register hears "early". The walk runs from the end of the receiver list to its front.
  h.Register({"A", "B", "C"});
  EXPECT_EQ(h.Take(), (Log{"C:early", "B:early", "A:early"}));
  h.postMan->SendMessage("next");
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"C:next", "B:next", "A:next"}));
}

TEST(PostMan, PoolOrderAndTheSamePassOnlyForRecordsAfterTheCurrentOne) {
  Harness h;
  h.Register({"A"});
  h["A"].react = [&](const Msg& msg) {
    if (msg.type == "m0") h.postMan->SendMessage("fromM0");  // position 3: 0..2 are taken
    if (msg.type == "m1") h.postMan->SendMessage("fromM1");  // position 0: already delivered
  };
  // These take positions 0, 1 and 2. While m0 is delivered its own record still counts as taken,
  // so fromM0 gets position 3, ahead of the pass, and is heard in the same frame. When m1 is
  // delivered record 0 is free again, so fromM1 lands behind the pass and waits for the next
  // frame.
  for (const char* key : {"m0", "m1", "m2"}) h.postMan->SendMessage(key);
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"A:m0", "A:m1", "A:m2", "A:fromM0"}));
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"A:fromM1"}));
  const auto& copies = h["A"].copies;
  // The ids confirm the positions: the fourth copy is fromM0 from record 3, the fifth is fromM1
  // from record 0.
  EXPECT_EQ(copies[3].id, 3);
  EXPECT_EQ(copies[4].id, 0);
}

TEST(PostMan, FullPoolGrowsByOneRecordAndKeepsThatSize) {
  Harness h;
  h.Register({"A"});
  Log expected;
  // This makes 51 sends: k0 to k49 fill the pool, and k50 finds no free record and adds one with
  // id 50.
  for (int i = 0; i <= 50; ++i) {
    h.postMan->SendMessage(std::string("k").append(std::to_string(i)));
    expected.push_back(std::string("A:k").append(std::to_string(i)));
  }
  // An ASSERT, because record(50) exists only if the pool has grown.
  ASSERT_EQ(h.postMan->poolSize(), 51u);
  EXPECT_EQ(h.postMan->record(50).id, 50);
  h.world.Frame();
  EXPECT_EQ(h.Take(), expected);
  EXPECT_FALSE(h.AnyRecordActive());
  // The second round of 51 fits the grown pool exactly, so the size must neither rise again nor
  // fall back to 50.
  for (int i = 0; i <= 50; ++i) h.postMan->SendMessage("again");
  h.world.Frame();
  EXPECT_EQ(h.Take().size(), 51u);
  EXPECT_EQ(h.postMan->poolSize(), 51u);
}

TEST(PostMan, SendingIntoAFullPoolDuringAPassDefersTheRestWithoutLoss) {
  Harness h;
  h.Register({"A"});
  std::string typeAfterSend;
  // The record of k0 is still taken while it is delivered, so with k1 to k49 waiting "late" finds
  // all 50 in use and the pool grows to 51. That growth ends the pass: this frame delivers k0
  // alone, the next one the rest.
  h["A"].react = [&](const Msg& msg) {
    if (msg.type != "k0") return;  // records 1..49 wait: the pool is full
    h.postMan->SendMessage("late");
    // msg refers to the record inside the pool, not to a copy. Reading it after the growth checks
    // that adding a record does not move the existing ones.
    typeAfterSend = msg.type;  // the record being delivered stays where it was
  };
  for (int i = 0; i < 50; ++i) h.postMan->SendMessage(std::string("k").append(std::to_string(i)));
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"A:k0"}));
  EXPECT_EQ(typeAfterSend, "k0");
  EXPECT_EQ(h.postMan->poolSize(), 51u);
  h.world.Frame();
  Log second;
  for (int i = 1; i < 50; ++i) second.push_back("A:k" + std::to_string(i));
  // "late" sits in the added record at position 50, so it comes after k49.
  second.push_back("A:late");
  EXPECT_EQ(h.Take(), second);
  // A further frame stays silent, so the deferred records were delivered once and not left active.
  h.world.Frame();
  EXPECT_TRUE(h.Take().empty());
}

// Every payload field of a record, for comparing what a receiver saw.
void ExpectSameFields(const Msg& got, const Msg& want) {
  // The id and the active flag are not compared here; a caller that cares checks them itself.
  // Object and sprite are compared by identity, through their pointers.
  EXPECT_EQ(got.type, want.type);
  EXPECT_EQ(got.info_string, want.info_string);
  EXPECT_EQ(got.info_bool, want.info_bool);
  EXPECT_EQ(got.info_long, want.info_long);
  EXPECT_EQ(got.info_int, want.info_int);
  EXPECT_EQ(got.info_float, want.info_float);
  EXPECT_EQ(got.info_gameObject.get(), want.info_gameObject.get());
  EXPECT_EQ(got.info_vec3, want.info_vec3);
  EXPECT_EQ(got.info_sprite.get(), want.info_sprite.get());
  EXPECT_EQ(got.info_decimal, want.info_decimal);
}

TEST(PostMan, EachSendCarriesExactlyItsPayload) {
  Harness h;
  h.Register({"A"});
  engine::GameObject* object = h.world.scene().CreateObject("payload");
  // want fills in only the fields the call should set, on top of a blank record. An overload that
  // writes to the wrong field therefore fails twice: the expected field is blank and another one
  // is not.
  struct Case {
    const char* what;
    std::function<void(PostMan&)> send;
    std::function<void(Msg&)> want;
  };
  // The values are picked to expose a wrong overload or a conversion: 1 << 40 does not fit in 32
  // bits, and 2.5 and 1.25 are exact in binary, so plain equality holds.
  const Case cases[] = {
      {"key only", [](PostMan& p) { p.SendMessage("k"); }, [](Msg&) {}},
      {"int and text", [](PostMan& p) { p.SendMessage("k", 5, "s"); },
       [](Msg& m) { m.info_int = 5, m.info_string = "s"; }},
      {"text and flag", [](PostMan& p) { p.SendMessage("k", "s", true); },
       [](Msg& m) { m.info_string = "s", m.info_bool = true; }},
      {"int and flag", [](PostMan& p) { p.SendMessage("k", 5, true); },
       [](Msg& m) { m.info_int = 5, m.info_bool = true; }},
      {"int", [](PostMan& p) { p.SendMessage("k", 7); }, [](Msg& m) { m.info_int = 7; }},
      {"long", [](PostMan& p) { p.SendMessage("k", int64_t(1) << 40); },
       [](Msg& m) { m.info_long = int64_t(1) << 40; }},
      {"flag", [](PostMan& p) { p.SendMessage("k", true); }, [](Msg& m) { m.info_bool = true; }},
      // A literal text must not turn into the flag.
      {"literal text", [](PostMan& p) { p.SendMessage("k", "text"); }, [](Msg& m) { m.info_string = "text"; }},
      {"float", [](PostMan& p) { p.SendMessage("k", 2.5f); }, [](Msg& m) { m.info_float = 2.5f; }},
      {"object", [=](PostMan& p) { p.SendMessage("k", object); }, [=](Msg& m) { m.info_gameObject = object; }},
      {"vector", [](PostMan& p) { p.SendMessage("k", glm::vec3(1, 2, 3)); },
       [](Msg& m) { m.info_vec3 = glm::vec3(1, 2, 3); }},
      {"decimal", [](PostMan& p) { p.SendMessage("k", brassmoor::Decimal{1.25L}); },
       [](Msg& m) { m.info_decimal = brassmoor::Decimal{1.25L}; }},
      {"text now", [](PostMan& p) { p.SendMessageNow("k", "now"); }, [](Msg& m) { m.info_string = "now"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The one Ear serves all cases, so its copies are emptied for the size check below to count
    // this send alone.
    h["A"].copies.clear();
    c.send(*h.postMan);
    // Delivers the queued sends. The immediate one has arrived before this frame, and the count of
    // one also shows that the frame does not deliver it again.
    h.world.Frame();
    ASSERT_EQ(h["A"].copies.size(), 1u);
    Msg want(0);
    want.type = "k";
    c.want(want);
    ExpectSameFields(h["A"].copies[0], want);
  }
}

TEST(PostMan, EveryFieldIsClearedAfterDeliveryButTheId) {
  Harness h;
  h.Register({"A"});
  // Takes record 0, so the record under test is number 1 and its kept id cannot be mistaken for a
  // field reset to zero.
  h.postMan->SendMessage("first");
  // SetMsg hands out the pool record itself, already due for delivery, so fields written before
  // the next frame travel with it.
  Msg& m = h.postMan->SetMsg("full");
  const int id = m.id;
  m.info_string = "s";
  m.info_bool = true;
  m.info_long = -9;
  m.info_int = 4;
  m.info_float = 0.5f;
  m.info_gameObject = h.world.scene().CreateObject("payload");
  m.info_vec3 = glm::vec3(1, 1, 1);
  m.info_decimal = brassmoor::Decimal{3};
  h.world.Frame();
  ASSERT_EQ(h["A"].copies.size(), 2u);
  // Shows that the value did reach the receiver; without this, the blank record below could mean
  // it was never set.
  EXPECT_EQ(h["A"].copies[1].info_long, -9);
  const Msg& record = h.postMan->record(static_cast<size_t>(id));
  EXPECT_EQ(record.id, id);
  EXPECT_FALSE(record.active);
  ExpectSameFields(record, Msg(id));
}

TEST(PostMan, ImmediateSendReachesEveryoneBeforeTheLaterQueuedMessages) {
  Harness h;
  h.Register({"A", "B", "C"});
  // Outside a pass: delivered before the call returns, and the record is free again.
  h.postMan->SendMessageNow("direct");
  EXPECT_EQ(h.Take(), (Log{"C:direct", "B:direct", "A:direct"}));
  EXPECT_FALSE(h.AnyRecordActive());

  // C is first in the walk, so its inner send starts while B and A have yet to hear m1. "now" goes
  // to all three before m1 moves on to B and A, and m2 follows after both.
  h["C"].react = [&](const Msg& msg) {
    if (msg.type == "m1") h.postMan->SendMessageNow("now", "payload");
  };
  h.postMan->SendMessage("m1");
  h.postMan->SendMessage("m2");
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"C:m1", "C:now", "B:now", "A:now", "B:m1", "A:m1", "C:m2", "B:m2", "A:m2"}));
  // Index 1, because A heard "direct" first, then "now", and only after that m1.
  EXPECT_EQ(h["A"].copies[1].info_string, "payload");
  EXPECT_FALSE(h.AnyRecordActive());
}

TEST(PostMan, InactiveOrDisabledReceiversMissMessagesButStayRegistered) {
  Harness h;
  h.Register({"A", "B", "C"});
  // Two ways to be deaf: B's whole object is inactive during m1, and only C's component is
  // disabled during m2. Each misses just that message and returns at its old place in the walk,
  // with no new registration.
  h["B"].gameObject().SetActive(false);
  h.postMan->SendMessage("m1");
  h.world.Frame();
  h["B"].gameObject().SetActive(true);
  h["C"].SetEnabled(false);
  h.postMan->SendMessage("m2");
  h.world.Frame();
  h["C"].SetEnabled(true);
  h.postMan->SendMessage("m3");
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"C:m1", "A:m1", "B:m2", "A:m2", "C:m3", "B:m3", "A:m3"}));
  EXPECT_EQ(h.Registered(), (Log{"A", "B", "C"}));
}

TEST(PostMan, RegisterTwiceAndRemoveOfAnUnknownReceiverAreRefused) {
  Harness h;
  h.Register({"A", "B"});
  // A second registration would make A hear each message twice; it is refused, and both the
  // receiver list and the name list keep their two entries.
  EXPECT_FALSE(h.postMan->Register(&h["A"]));
  EXPECT_EQ(h.postMan->objList.size(), 2u);
  EXPECT_EQ(h.postMan->nameList, (Log{"A", "B"}));

  Ear* stranger = h.Add("stranger");  // not started yet, so not registered
  EXPECT_FALSE(h.postMan->Remove(stranger));
  EXPECT_FALSE(h.postMan->Remove(nullptr));
  // The first removal succeeds and the same call repeated fails, so the result tells whether an
  // entry was really taken out.
  EXPECT_TRUE(h.postMan->Remove(&h["A"]));
  EXPECT_FALSE(h.postMan->Remove(&h["A"]));
  EXPECT_EQ(h.postMan->nameList, (Log{"B"}));
  h.postMan->SendMessage("m");
  h.world.Frame();  // the stranger registers in this frame's start
  EXPECT_EQ(h.Take(), (Log{"stranger:m", "B:m"}));
}

TEST(PostMan, ReceiverDestroyedWithoutRemoveIsDroppedByTheNextMessage) {
  Harness h;
  h.Register({"A", "B", "C"});
  // B does not remove itself, so its entry outlives it. The walk for "m" skips the dead entry and
  // drops it from objList and nameList together; the two lists must stay in step.
  h.world.scene().Destroy(&h["B"].gameObject());
  h.world.Frame();
  h.postMan->SendMessage("m");
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"C:m", "A:m"}));
  EXPECT_EQ(h.postMan->objList.size(), 2u);
  EXPECT_EQ(h.postMan->nameList, (Log{"A", "C"}));
}

TEST(PostMan, APassWithOnlyDestroyedReceiversDropsItsMessages) {
  Harness h;
  h.Register({"A", "B"});
  h.world.scene().Destroy(&h["A"].gameObject());
  h.world.scene().Destroy(&h["B"].gameObject());
  h.world.Frame();
  // The receiver list is not empty here, as it still holds two dead entries, so the message is
  // walked and used up. With a truly empty list it would wait for the first receiver, as "early"
  // does above.
  h.postMan->SendMessage("meantForTheDead");
  h.world.Frame();
  EXPECT_FALSE(h.AnyRecordActive()) << "the walk met only destroyed receivers and freed the record";
  EXPECT_TRUE(h.postMan->objList.empty());
  EXPECT_TRUE(h.postMan->nameList.empty());

  h.Register({"C"});
  h.postMan->SendMessage("next");
  h.world.Frame();
  EXPECT_EQ(h.Take(), (Log{"C:next"})) << "a newcomer never hears what was meant for the dead";
}

// What C does while it hears "m1": the receivers are A..E (registered in that
// order, so the walk goes E, D, C, B, A) and "m1", "m2" are queued.
struct WalkCase {
  const char* what;
  std::function<void(Harness&)> duringC;
  Log expected;
  Log registeredAfter;
};

TEST(PostMan, ChangingTheReceiversDuringAPassRepeatsAndSkipsNoDelivery) {
  // DestroyImmediate and not Destroy, so the receiver is gone while the walk is still under way.
  auto destroy = [](Harness& h, const char* name) { h.world.scene().DestroyImmediate(&h[name].gameObject()); };
  // With A to E at 0 to 4, C is heard at index 2. Removing B moves C down to index 1, where a walk
  // that merely stepped to the next index would deliver m1 to C again. Removing D shifts only E,
  // which has already heard it.
  const WalkCase cases[] = {
      {"remove one that heard already", [](Harness& h) { h.postMan->Remove(&h["D"]); },
       {"E:m1", "D:m1", "C:m1", "B:m1", "A:m1", "E:m2", "C:m2", "B:m2", "A:m2"},
       {"A", "B", "C", "E"}},
      {"remove one still to hear", [](Harness& h) { h.postMan->Remove(&h["B"]); },
       {"E:m1", "D:m1", "C:m1", "A:m1", "E:m2", "D:m2", "C:m2", "A:m2"},
       {"A", "C", "D", "E"}},
      {"remove itself", [](Harness& h) { h.postMan->Remove(&h["C"]); },
       {"E:m1", "D:m1", "C:m1", "B:m1", "A:m1", "E:m2", "D:m2", "B:m2", "A:m2"},
       {"A", "B", "D", "E"}},
      {"destroy one still to hear that removes itself when disabled",
       [=](Harness& h) {
         // Makes B call Remove from its own OnDisable in the middle of the destruction. The
         // outcome must equal that of the next case, where B leaves without a word.
         h["B"].removeOnDisable = true;
         destroy(h, "B");
       },
       {"E:m1", "D:m1", "C:m1", "A:m1", "E:m2", "D:m2", "C:m2", "A:m2"},
       {"A", "C", "D", "E"}},
      {"destroy one still to hear without a remove", [=](Harness& h) { destroy(h, "B"); },
       {"E:m1", "D:m1", "C:m1", "A:m1", "E:m2", "D:m2", "C:m2", "A:m2"},
       {"A", "C", "D", "E"}},
      {"destroy one that heard already", [=](Harness& h) { destroy(h, "D"); },
       {"E:m1", "D:m1", "C:m1", "B:m1", "A:m1", "E:m2", "C:m2", "B:m2", "A:m2"},
       {"A", "B", "C", "E"}},
      {"register a new one, which hears from the next message on",
       [](Harness& h) { h.postMan->Register(h.Add("F")); },
       {"E:m1", "D:m1", "C:m1", "B:m1", "A:m1", "F:m2", "E:m2", "D:m2", "C:m2", "B:m2", "A:m2"},
       {"A", "B", "C", "D", "E", "F"}},
      {"remove one still to hear and register it again",
       [](Harness& h) {
         // Registering again puts B at the end of the list, which the walk has already passed: B
         // misses m1 and is the first to hear m2.
         h.postMan->Remove(&h["B"]);
         h.postMan->Register(&h["B"]);
       },
       {"E:m1", "D:m1", "C:m1", "A:m1", "B:m2", "E:m2", "D:m2", "C:m2", "A:m2"},
       {"A", "C", "D", "E", "B"}},
      {"send at once, and the inner delivery removes one still to hear",
       [](Harness& h) {
         // B reacts to the inner message only. A is removed before its turn, so it hears neither
         // "now" nor the rest of m1, while B still gets m1 once the outer walk goes on.
         h["B"].react = [&h](const Msg& msg) {
           if (msg.type == "now") h.postMan->Remove(&h["A"]);
         };
         h.postMan->SendMessageNow("now");
       },
       {"E:m1", "D:m1", "C:m1", "E:now", "D:now", "C:now", "B:now", "B:m1", "E:m2", "D:m2", "C:m2", "B:m2"},
       {"B", "C", "D", "E"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, since every case changes the receivers or their reactions.
    Harness h;
    h.Register({"A", "B", "C", "D", "E"});
    // C stands in the middle of five, with two that have heard m1 and two that have not. The check
    // on m1 keeps the change from happening again when C hears m2 or "now".
    h["C"].react = [&](const Msg& msg) {
      if (msg.type == "m1") c.duringC(h);
    };
    h.postMan->SendMessage("m1");
    h.postMan->SendMessage("m2");
    h.world.Frame();
    EXPECT_EQ(h.Take(), c.expected);
    EXPECT_EQ(h.Registered(), c.registeredAfter);
    EXPECT_EQ(h.postMan->nameList, c.registeredAfter);
    EXPECT_EQ(h.postMan->receiverCount(), c.registeredAfter.size());
  }
}

}  // namespace

// A canvas popup and the double-up's popup can be up together: each is up
// from its arrival to its own close, so one closing leaves the other up. The
// double-up's "DoubleUp" is its own popup's. A popup's own objects are not
// under a popup; everything else is.
TEST(PostManPopups, EachPopupIsUpUntilItsOwnClose) {
  Harness h;
  h.Register({"A"});
  // The object's name is the one announced below, and collect is its child; that is how collect
  // counts as the popup's own while table does not.
  engine::GameObject* gamble = h.world.scene().CreateObject("doubleUpMenu");
  engine::GameObject* collect = h.world.scene().CreateObject("collect");
  collect->transform().SetParent(&gamble->transform());
  engine::GameObject* table = h.world.scene().CreateObject("table");
  auto send = [&](const char* key, const char* name) {
    // Sent at once, so the popup state can be read on the next line without running a frame.
    h.postMan->SendMessageNow(key, std::string(name));
  };
  EXPECT_FALSE(PostMan::PopupUp());
  send("NewPopupWindow", "doubleUpMenu");
  // Both names stand for the one double-up popup, so the single close of "doubleUpMenu" at the end
  // takes it down completely.
  send("NewPopupWindow", "DoubleUp");
  EXPECT_TRUE(PostMan::PopupUpOver(*table));
  EXPECT_FALSE(PostMan::PopupUpOver(*collect));
  send("NewPopupWindow", "HelpMenu");
  // The help popup is not collect's own, so collect is now covered too.
  EXPECT_TRUE(PostMan::PopupUpOver(*collect));
  EXPECT_TRUE(PostMan::PopupUpBesides("HelpMenu"));
  // This kind of close also ends HelpMenu. After RewardMenu has come and gone, only the double-up
  // is left, and collect is free again.
  send("PopupWindowClosedNextToCome", "HelpMenu");  // the next canvas popup follows
  send("NewPopupWindow", "RewardMenu");
  send("PopupWindowClosed", "RewardMenu");
  EXPECT_TRUE(PostMan::PopupUp()) << "the gamble is still up";
  EXPECT_FALSE(PostMan::PopupUpOver(*collect));
  EXPECT_FALSE(PostMan::PopupUpBesides("DoubleUp"));
  send("PopupWindowClosed", "doubleUpMenu");
  EXPECT_FALSE(PostMan::PopupUp());
  EXPECT_FALSE(PostMan::PopupUpOver(*table));
}
