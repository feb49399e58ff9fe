#include "home/cat_rig.h"

#include <cmath>
#include <string>

#include "platform/camera.h"
#include "platform/resources.h"

namespace purrlo {

namespace {

constexpr const char* kArt = "art/cat/";
constexpr const char* kController = "anim/cat/cat.controller";
constexpr const char* kRestClip = "anim/cat/cat_rest";
constexpr int kClipSlots = 102;  // animation numbers 0..101
// Every cat part draws in this band of orders, so the rooms can sit below it.
constexpr int kBaseOrder = 100;

struct Builder {
    Engine& engine;
    CatRig& rig;
    int layer = 0;

    GameObject& Node(GameObject& parent, const char* name, Vec3 pos, float rotZ = 0) {
        GameObject& g = parent.AddChild(name);
        g.layer = layer;
        g.localPosition = pos;
        g.localEulerAngles = {0, 0, rotZ};
        return g;
    }

    SpriteRenderer& Draw(GameObject& g, const std::string& art, int order) {
        auto& r = g.Add<SpriteRenderer>();
        r.sprite = Resources::LoadSprite(kArt + art);
        r.material = rig.catMaterial;
        r.sortingOrder = kBaseOrder + order;
        return r;
    }

    // A pivot object (what the clips move) with the drawing hung off it, so parts
    // turn about a shoulder, hip or neck rather than their own centre.
    GameObject& Limb(GameObject& parent, const char* name, Vec3 pivot, float rotZ,
                     const std::string& art, Vec3 drawingOffset, int order) {
        GameObject& p = Node(parent, name, pivot, rotZ);
        GameObject& s = Node(p, (std::string(name) + "Slika").c_str(), drawingOffset);
        Draw(s, art, order);
        return p;
    }

    void Zone(GameObject& parent, const char* name, Vec3 pos, Vec2 size) {
        GameObject& z = Node(parent, name, pos);
        auto& c = z.Add<TouchCollider>();
        c.shape = TouchCollider::Shape::Box;
        c.size = size;
    }

    void Eye(GameObject& head, const char* name, float x) {
        GameObject& eye = Node(head, name, {x, 0.78f, -0.01f});
        Draw(eye, "eye_open.svg", 10);
        Draw(Node(eye, "Zenica", {0.02f, -0.02f, -0.01f}), "pupil.svg", 11);
        Draw(Node(eye, "Kapak", {0, 0, -0.02f}), "lid_none.svg", 12);
    }
};

// Animation number -> clip length, read through the controller so the list follows
// the clips as they are on disk.
std::vector<float> ReadClipLengths(const AnimatorController& ctrl, Log& log) {
    std::vector<float> lengths(kClipSlots, 0.f);
    for (const Transition& t : ctrl.transitions) {
        if (t.from != "any") continue;
        for (const Condition& c : t.conditions) {
            if (c.param != "MackaAnimacija" || c.op != "eq") continue;
            int n = static_cast<int>(std::lround(c.value));
            if (n < 0 || n >= kClipSlots) continue;
            for (const ControllerState& s : ctrl.states) {
                if (s.name != t.to) continue;
                if (ClipPtr clip = Resources::LoadClip("anim/cat/" + s.clip))
                    lengths[n] = clip->length;
                else
                    log.Write("cat: missing clip " + s.clip);
            }
        }
    }
    return lengths;
}

}  // namespace

CatRig BuildCat(Engine& engine, GameObject& parent) {
    CatRig rig;
    rig.catMaterial = std::make_shared<Material>();
    rig.catMaterial->name = "MackaMat";
    rig.outfitMaterial = std::make_shared<Material>();
    rig.outfitMaterial->name = "Odelo";

    Builder b{engine, rig, parent.layer};
    GameObject& root = b.Node(parent, "MackaCela", {0, 0, 0});
    rig.root = &root;
    // The shadow stays on the floor when the cat jumps or dances.
    b.Draw(b.Node(root, "Senka", {0, -0.38f, 0.1f}), "shadow.svg", -1);
    GameObject& body = b.Node(root, "Rig", {0, 0, 0});
    // The toys of the play reactions (the yarn ball of 34, the toy mouse of 17) lie on
    // the floor beside the rig, between the body and the paws; their clips show them.
    struct Toy { const char* name; const char* art; Vec2 size; };
    for (const Toy& t : {Toy{"Klupko", "toy_yarn.svg", {0.5f, 0.5f}}, Toy{"Misic", "toy_mouse.svg", {0.84f, 0.52f}}}) {
        GameObject& toy = b.Node(root, t.name, {0, -0.15f, -0.06f});
        auto& r = toy.Add<SpriteRenderer>();  // not the cat's material: the chili tint is the cat's own
        r.sprite = Resources::LoadSprite(std::string(kArt) + t.art);
        r.size = t.size;
        r.sortingOrder = kBaseOrder + 5;
        toy.SetActive(false);
    }

    // Back to front: tail, legs, body and outfit, head; the arms draw over the head
    // so that a paw raised to an ear or an eye stays in sight.
    b.Limb(body, "Rep", {0.42f, 0.22f, 0.05f}, 0, "tail.svg", {0.40f, 0.55f, 0}, 0);
    GameObject& legL = b.Limb(body, "NogaL", {-0.3f, 0.2f, 0.02f}, 0, "leg.svg", {0, -0.3f, 0}, 1);
    GameObject& legR = b.Limb(body, "NogaR", {0.3f, 0.2f, 0.02f}, 0, "leg.svg", {0, -0.3f, 0}, 1);
    b.Zone(legL, "NogaKol", {0, -0.42f, -0.35f}, {0.5f, 0.36f});
    b.Zone(legR, "NogaKol", {0, -0.42f, -0.35f}, {0.5f, 0.36f});

    GameObject& torso = b.Limb(body, "Telo", {0, 0, 0}, 0, "body.svg", {0, 0.7f, 0}, 2);
    GameObject& outfit = b.Node(torso, "Odelo", {0, 0.7f, -0.01f});
    auto& outfitDraw = outfit.Add<SpriteRenderer>();
    outfitDraw.material = rig.outfitMaterial;  // no main texture: nothing is drawn
    outfitDraw.size = {1.5f, 1.5f};            // the body's own size, whatever the texture
    outfitDraw.sortingOrder = kBaseOrder + 3;
    // The belly is in front of the arms, so a paw laid on it (tickles, purring,
    // hunger) never hides it; the arms answer outside the belly patch.
    b.Zone(torso, "StomakKol", {0, 0.65f, -0.38f}, {0.72f, 1.1f});

    GameObject& armL = b.Limb(body, "RukaL", {-0.5f, 1.12f, -0.03f}, 8, "arm.svg", {0, -0.38f, 0}, 17);
    GameObject& armR = b.Limb(body, "RukaR", {0.5f, 1.12f, -0.03f}, -8, "arm.svg", {0, -0.38f, 0}, 17);
    b.Zone(armL, "LevaRukaKol", {0, -0.42f, -0.2f}, {0.45f, 0.9f});
    b.Zone(armR, "DesnaRukaKol", {0, -0.42f, -0.2f}, {0.45f, 0.9f});

    GameObject& head = b.Node(body, "Glava", {0, 1.3f, -0.05f});
    b.Limb(head, "UhoL", {-0.5f, 1.2f, 0.01f}, 14, "ear.svg", {0, 0.24f, 0}, 7);
    b.Limb(head, "UhoR", {0.5f, 1.2f, 0.01f}, -14, "ear.svg", {0, 0.24f, 0}, 7);
    b.Draw(b.Node(head, "GlavaSlika", {0, 0.7f, 0}), "head.svg", 8);
    b.Draw(b.Node(head, "Obrazi", {0, 0.42f, -0.01f}), "cheeks.svg", 9).color = {1, 1, 1, 0.5f};
    b.Eye(head, "OkoL", -0.36f);
    b.Eye(head, "OkoR", 0.36f);
    b.Draw(b.Node(head, "ObrvaL", {-0.36f, 1.14f, -0.01f}, 8), "brow.svg", 13);
    b.Draw(b.Node(head, "ObrvaR", {0.36f, 1.14f, -0.01f}, -8), "brow.svg", 13);
    b.Draw(b.Node(head, "Brkovi", {0, 0.44f, -0.01f}), "whiskers.svg", 13);
    b.Draw(b.Node(head, "Nos", {0, 0.54f, -0.02f}), "nose.svg", 14);
    b.Draw(b.Node(head, "Usta", {0, 0.27f, -0.02f}), "mouth_closed.svg", 14);
    // The food and talking mouths open by scale from nothing, over the expression.
    // Only the waiting-for-food and talking clips switch them on, so a mouth opening
    // left behind by the last drag or phrase never shows in another reaction.
    GameObject& foodMouth = b.Node(head, "UstaHrana", {0, 0.24f, -0.03f});
    GameObject& foodOpen = b.Node(foodMouth, "Otvor", {0, 0, 0});
    foodOpen.localScale = {0, 0, 1};
    b.Draw(foodOpen, "mouth_food.svg", 15);
    foodMouth.SetActive(false);
    GameObject& talkMouth = b.Node(head, "UstaPrica", {0, 0.25f, -0.03f});
    GameObject& talkOpen = b.Node(talkMouth, "Otvor", {0, 0, 0});
    talkOpen.localScale = {1, 0, 1};
    b.Draw(talkOpen, "mouth_talk.svg", 15);
    talkMouth.SetActive(false);
    rig.mouthPoint = &b.Node(head, "UstaTacka", {0, 0.24f, -0.3f});

    const char* glasses[] = {"glasses_round.svg", "glasses_star.svg", "glasses_heart.svg",
                             "glasses_shades.svg"};
    for (int i = 0; i < 4; ++i) {
        GameObject& g = b.Node(head, ("Naocare" + std::to_string(i)).c_str(), {0, 0.8f, -0.04f});
        auto& r = g.Add<SpriteRenderer>();
        r.sprite = Resources::LoadSprite(std::string(kArt) + glasses[i]);
        r.sortingOrder = kBaseOrder + 16;
        g.SetActive(false);
        rig.glasses.push_back(&g);
    }
    b.Zone(head, "GlavaKol", {0, 0.72f, -0.3f}, {1.6f, 1.4f});

    // The clips own every animated value: the rest clip puts them where idle starts.
    if (ClipPtr rest = Resources::LoadClip(kRestClip)) rest->Sample(root, 0);

    auto& animator = root.Add<Animator>();
    animator.controller = Resources::LoadController(kController);
    rig.animator = &animator;
    if (animator.controller) {
        rig.clipLengths = ReadClipLengths(*animator.controller, engine.log());
    } else {
        engine.log().Write("cat: missing controller, the cat stands still");
        animator.enabled = false;
        rig.clipLengths.assign(kClipSlots, 0.f);
    }
    return rig;
}

}  // namespace purrlo
