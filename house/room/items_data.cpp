/*
 * Holds the fixed task rows of the eight house rooms and remembers, for each engine, which room is
 * being played. On first demand the fill functions run once, one for each room; they build rows
 * with chained setters and store them under unique keys in that room's table. Room hands out a
 * finished table by its 1-based number, Init makes that table the engine's active one, and
 * ActiveRoom returns it, or an empty table until an Init has succeeded. The tables are shared by
 * the engines and stay constant; only the choice of table is kept per engine.
 */
#include "house/room/items_data.h"

#include <algorithm>

#include "kit/per_engine_state.h"

namespace {

// Fluent setters over the defaults, so that each table line names only what differs.
struct Row {
    // Starts with the defaults of ItemData, so a setter left out of a chain keeps its default:
    // scale 45 by 45, end scale factor 1, start angle 0, the same-as-start mark for the end angle,
    // and tool none.
    ItemData data;

    // `startAnchors` is a ';' list that is kept as text here and split only by StartAnchors:
    // "A1;A3" becomes {"A1", "A3"}. It must not be null, since it is assigned to a std::string.
    Row(ItemActionType action, const char* startAnchors) {
        data.ACTION = action;
        data.START_POS_ANCHORS = startAnchors;
    }
    // Returns the same object, so calls can be chained on the temporary that the constructor
    // makes. That temporary lives to the end of the whole Add statement, long enough for its data
    // to be copied; a reference kept from a chain beyond that statement would dangle. Different
    // setters write different fields, so their order in a chain does not matter.
    Row& End(const char* anchor) {
        data.END_POS_ANCHOR = anchor;
        return *this;
    }
    // Sets a second end anchor and its prefab in one call, so a chain cannot give one and forget
    // the other.
    Row& Alt(const char* anchor, const char* prefab) {
        data.END_POS_ANCHOR2 = anchor;
        data.PREFAB2 = prefab;
        return *this;
    }
    // One number serves both axes: Scale(35) stores {35, 35}, while Scale(40, 30) keeps them
    // apart.
    Row& Scale(float both) { return Scale(both, both); }
    Row& Scale(float x, float y) {
        data.SCALE = {x, y};
        return *this;
    }
    Row& EndScale(float factor) {
        data.END_SCALE_FACTOR = factor;
        return *this;
    }
    // Leaves END_ROT at kEndRotSameAsStart, so EndRotation yields the start angle: Rot(90) starts
    // and ends at 90.
    Row& Rot(int start) {
        data.START_ROT = start;
        return *this;
    }
    // An end angle other than -999 is taken literally: Rot(0, 0.01f) ends at 0.01 and not at the
    // start angle, and Rot(90, 90.0f) ends where Rot(90) does. The start is a whole number; the
    // end may have a fraction.
    Row& Rot(int start, float end) {
        data.START_ROT = start;
        data.END_ROT = end;
        return *this;
    }
    Row& Tool(ToolType tool) {
        data.TOOL = tool;
        return *this;
    }
    // In the tables below, `holder` matches the key of another row in the same room, including its
    // "_A" if it has one. `destroyWithHolder` has no default, so a contained row must state it.
    Row& In(const char* holder, bool destroyWithHolder) {
        data.ITEM_HOLDER = holder;
        data.DESTROY_WITH_I_H = destroyWithHolder;
        return *this;
    }
    // The counterpart of In: the holder row lists its contents, separated by ';', under the names
    // they have once placed. A content that changes its look appears under its finished name, so
    // "Plate_A" is listed as "Plate_B".
    Row& Needs(const char* items) {
        data.ITEMS_LIST = items;
        return *this;
    }
};

// Copies the data out of the row, since the temporary built by a chain ends with the statement. A
// key used twice in one room would silently replace the earlier row, which is why repeated items
// carry a '*' number.
void Add(RoomTable& table, const char* key, const Row& row) {
    table.Add(key, row.data);
}

// Room 1: a child's bedroom. Room 2: a bathroom with a washing machine. Room 3: a kitchen.
// Room 4: a living room. Room 5: a study. Room 6: a playroom with a toy chest. Room 7: a hall
// with a wardrobe. Room 8: a dressing room.
void FillRoom1(RoomTable& t) {
    // Clean rows name a tool but no end anchor, since the dirt is rubbed away where it lies. The
    // "*1" and "*2" only keep the keys apart: ItemNameOfKey turns both into "Cobweb". In all eight
    // rooms cobwebs take the duster, stains the sponge and dirt the brush.
    Add(t, "Cobweb*1",
        Row(ItemActionType::clean, "A1;A3").Scale(40).Rot(-45).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(30).Tool(ToolType::duster));
    Add(t, "Stain*1",
        Row(ItemActionType::clean, "A4;A5").Scale(35).Rot(-170).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A6").Scale(30).Rot(28).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A7;A9").Scale(40, 30).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A8").Scale(40, 30).Tool(ToolType::brush));
    // Items that change their look carry "_A" in the key, because FinishedLookName derives the
    // other name from it: "Pillow_A" becomes "Pillow_B". A key without "_A" would come back
    // unchanged, and the two looks could not be told apart by name.
    Add(t, "Pillow_A",
        Row(ItemActionType::moveAndChangeSprite, "A18;A34").End("E2").Scale(35).Rot(0, 0.01f));
    Add(t, "Knob_A",
        Row(ItemActionType::moveAndChangeSprite, "A21;A30").End("E5").Scale(35).Rot(0, 0.01f));
    // This item is tapped and not dragged, yet it still needs an end anchor, because its finished
    // look is placed there.
    Add(t, "Blanket_A", Row(ItemActionType::changeSprite, "A23").End("E7").Scale(35).Rot(0, 0.01f));
    Add(t, "LampShade_A",
        Row(ItemActionType::changeSprite, "A25").End("E9").Scale(35).Rot(0, -90.0f));
    // A holder with five names, which are the keys of the five rows below that say In("Drawer",
    // true). Both sides must be changed together: the holder is full only when each listed name
    // has arrived, so a name that no item brings would keep it from finishing. These contents are
    // plain moves, so their names stay the same.
    Add(t, "Drawer",
        Row(ItemActionType::eraseSprite, "A11")
            .Scale(37, 35)
            .Rot(90, 90.0f)
            .Needs("Benkica;Sweater;Sock2;Sock1;Shorts"));
    Add(t, "Candle", Row(ItemActionType::move, "A24").End("E8").Scale(35).Rot(0, 0.01f));
    // Each of the drawer's five contents has its own end anchor (E1, E4, E10, E11, E3), so no two
    // share a place, and an end scale factor of 0.6 or 0.7.
    Add(t, "Sweater",
        Row(ItemActionType::move, "A17;A32").End("E1").Scale(35).EndScale(0.6f).In("Drawer", true));
    Add(t, "Benkica",
        Row(ItemActionType::move, "A20").End("E4").Scale(39).EndScale(0.7f).In("Drawer", true));
    Add(t, "Sock2",
        Row(ItemActionType::move, "A26;A35")
            .End("E10")
            .Scale(35)
            .EndScale(0.7f)
            .In("Drawer", true));
    // Three start anchors: StartAnchors gives {"A27", "A28", "A33"}. No start anchor of this room
    // is listed by two rows, so items cannot begin on the same anchor whichever entry is used.
    // Keep it so when adding entries.
    Add(t, "Sock1",
        Row(ItemActionType::move, "A27;A28;A33")
            .End("E11")
            .Scale(45)
            .EndScale(0.7f)
            .In("Drawer", true));
    Add(t, "Shorts",
        Row(ItemActionType::move, "A19;A31").End("E3").Scale(35).EndScale(0.7f).In("Drawer", true));
    // Rotate rows have no end anchor, as the item turns in place. They need both angles: Picture1
    // goes from -25 to 0.01, while Rot(-25) alone would make start and end equal and leave nothing
    // to turn.
    Add(t, "Picture1", Row(ItemActionType::rotate, "A15").Scale(45).Rot(-25, 0.01f));
    Add(t, "Picture2", Row(ItemActionType::rotate, "A16").Scale(45).Rot(15, 0.01f));
    Add(t, "Picture3", Row(ItemActionType::rotate, "A14").Scale(45).Rot(-15, 0.01f));
    Add(t, "Rocket", Row(ItemActionType::move, "A29;A36").End("E12").Scale(35).Rot(90, 90.0f));
    Add(t, "PalmTree", Row(ItemActionType::move, "A10").End("E6").Scale(45));
    Add(t, "BabyMonitor", Row(ItemActionType::move, "A12").End("E14").Scale(35));
    Add(t, "PictureFrame", Row(ItemActionType::move, "A13").End("E15").Scale(35).Rot(0, 0.01f));
}  // 24 rows

// Has two separate holders with five contents each: "Door" is erased, "DoorWashingMachine_A"
// changes its look. Keys such as "Cobweb*1" and "Sweater" also occur in room 1; they do not clash,
// because each room fills its own table.
void FillRoom2(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1;A2").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A3;A4").Scale(35).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A5").Scale(45).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A6;A7").Scale(45).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A8").Scale(35).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A9").Scale(35).Tool(ToolType::brush));
    // An erased holder has no end anchor, since it fades out and leaves no finished look to place.
    Add(t, "Door",
        Row(ItemActionType::eraseSprite, "A10")
            .Scale(36, 35)
            .Needs("HairCurlers;HairBrushRound;HairGel;HairDryer;HairBrushFlat"));
    Add(t, "HairCurlers",
        Row(ItemActionType::move, "A22;A36")
            .End("E12")
            .Scale(36)
            .EndScale(0.001f)
            .In("Door", true));
    Add(t, "HairBrushRound",
        Row(ItemActionType::move, "A23;A35")
            .End("E13")
            .Scale(35)
            .EndScale(0.001f)
            .In("Door", true));
    Add(t, "HairGel",
        Row(ItemActionType::move, "A25")
            .End("E15")
            .Scale(36)
            .EndScale(0.001f)
            .Rot(90)
            .In("Door", true));
    Add(t, "HairDryer",
        Row(ItemActionType::move, "A26;A37")
            .End("E16")
            .Scale(30)
            .EndScale(0.001f)
            .In("Door", true));
    Add(t, "HairBrushFlat",
        Row(ItemActionType::move, "A27")
            .End("E17")
            .Scale(36)
            .EndScale(0.001f)
            .Rot(90)
            .In("Door", true));
    // As a changeSprite row this holder, unlike "Door", has an end anchor (E11) for its finished
    // look, "DoorWashingMachine_B". The laundry rows still name it by its key, with "_A".
    Add(t, "DoorWashingMachine_A",
        Row(ItemActionType::changeSprite, "A34")
            .End("E11")
            .Scale(40)
            .Rot(0, 90.0f)
            .Needs("Shorts;Sweater;Benkica;Sock1;Sock2"));
    // The five laundry rows pass false where the contents of "Door" pass true. They are needed by
    // their holder but not marked to go with it, so the flag does not follow from having a holder
    // and must be chosen row by row.
    Add(t, "Shorts",
        Row(ItemActionType::move, "A11")
            .End("E1")
            .Scale(36)
            .EndScale(0.701f)
            .In("DoorWashingMachine_A", false));
    Add(t, "Sweater",
        Row(ItemActionType::move, "A12")
            .End("E2")
            .Scale(36)
            .EndScale(0.701f)
            .In("DoorWashingMachine_A", false));
    Add(t, "Benkica",
        Row(ItemActionType::move, "A13")
            .End("E3")
            .Scale(40)
            .EndScale(0.701f)
            .In("DoorWashingMachine_A", false));
    Add(t, "Sock1",
        Row(ItemActionType::move, "A14")
            .End("E4")
            .Scale(36)
            .EndScale(0.701f)
            .In("DoorWashingMachine_A", false));
    Add(t, "Sock2",
        Row(ItemActionType::move, "A15")
            .End("E5")
            .Scale(36)
            .EndScale(0.701f)
            .In("DoorWashingMachine_A", false));
    // Apple1 and Apple2 are distinct names and not '*' copies: ItemNameOfKey leaves them whole,
    // and each has a single end anchor of its own.
    Add(t, "Apple1", Row(ItemActionType::move, "A16;A17").End("E6").Scale(36));
    Add(t, "Apple2", Row(ItemActionType::move, "A18;A19").End("E7").Scale(36));
    Add(t, "ShampooPurple", Row(ItemActionType::move, "A20").End("E8").Scale(36));
    Add(t, "Sponge", Row(ItemActionType::move, "A21;A24").End("E9").Scale(36));
    Add(t, "SoapBotle", Row(ItemActionType::move, "A28").End("E10").Scale(36));
    Add(t, "Towel_A",
        Row(ItemActionType::moveAndChangeSprite, "A29").End("E14").Scale(36).Rot(0, 0.01f));
    Add(t, "HeartBottle_A",
        Row(ItemActionType::moveAndChangeSprite, "A30").End("E18").Scale(42).Rot(0, 0.01f));
    Add(t, "ToothBrush_A",
        Row(ItemActionType::moveAndChangeSprite, "A31").End("E19").Scale(36).Rot(0, 0.01f));
    Add(t, "ToothPaste_A",
        Row(ItemActionType::moveAndChangeSprite, "A32").End("E20").Scale(36).Rot(90, 0.01f));
}  // 27 rows

// Two holders: "Door_A" takes three items and "BreadBoxLid_A" one. The contents of the door are of
// both kinds, a plain move and two moves that change the look, and this decides how the door's
// list spells them.
void FillRoom3(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1").Scale(36).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(36).Tool(ToolType::duster));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A3").Scale(36).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A4").Scale(36).Tool(ToolType::brush));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A5").Scale(36).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A6").Scale(36).Tool(ToolType::sponge));
    Add(t, "Stain*3", Row(ItemActionType::clean, "A32").Scale(36).Tool(ToolType::sponge));
    // Dispose rows set only action, start anchor and scale: their goal is the bin, so they need
    // neither an end anchor nor a tool.
    Add(t, "AppleBad*1", Row(ItemActionType::dispose, "A7").Scale(42));
    Add(t, "AppleBad*2", Row(ItemActionType::dispose, "A8").Scale(42));
    Add(t, "CrumpledPaper*1", Row(ItemActionType::dispose, "A9").Scale(42));
    Add(t, "CrumpledPaper*2", Row(ItemActionType::dispose, "A10").Scale(42));
    Add(t, "BrokenPlate", Row(ItemActionType::dispose, "A11").Scale(42));
    Add(t, "BananaBad", Row(ItemActionType::dispose, "A12").Scale(36));
    Add(t, "Cup", Row(ItemActionType::move, "A13").End("E1").Scale(36).In("Door_A", true));
    // The two cacti are interchangeable: Cactus*1 has E2 and as second place E3, Cactus*2 has them
    // the other way round, so edit the two rows together. The prefab is "Cactus" without the '*'
    // number, the name ItemNameOfKey gets from both keys.
    Add(t, "Cactus*1", Row(ItemActionType::move, "A14").End("E2").Alt("E3", "Cactus").Scale(36));
    Add(t, "Cactus*2", Row(ItemActionType::move, "A15").End("E3").Alt("E2", "Cactus").Scale(36));
    Add(t, "Vinegar", Row(ItemActionType::move, "A16;A17").End("E4").Scale(36));
    Add(t, "Bread", Row(ItemActionType::move, "A18").End("E5").Scale(42).In("BreadBoxLid_A", true));
    // The list uses the names after placing. "Cup" is only moved and keeps its name; "Cup2_A" and
    // "Plate_A" change their look, and FinishedLookName makes them "Cup2_B" and "Plate_B". Listing
    // "Plate_A" would ask for a look the item no longer has once it is placed.
    Add(t, "Door_A",
        Row(ItemActionType::changeSprite, "A19")
            .End("E6")
            .Scale(35)
            .Rot(90, 0.01f)
            .Needs("Cup;Cup2_B;Plate_B"));
    // A single name needs no ';': SplitList finds no separator, takes the rest of the text and
    // returns {"Bread"}.
    Add(t, "BreadBoxLid_A",
        Row(ItemActionType::changeSprite, "A20").End("E7").Scale(35).Needs("Bread"));
    // The end angle -1 is an ordinary value; only -999 is the mark, so other negative angles can
    // be used freely.
    Add(t, "Cup2_A",
        Row(ItemActionType::moveAndChangeSprite, "A21")
            .End("E8")
            .Scale(35)
            .Rot(90, -1.0f)
            .In("Door_A", true));
    Add(t, "Plate_A",
        Row(ItemActionType::moveAndChangeSprite, "A22").End("E9").Scale(35).In("Door_A", true));
    Add(t, "Salt_A", Row(ItemActionType::moveAndChangeSprite, "A23").End("E10").Scale(35));
    Add(t, "Heart_A", Row(ItemActionType::moveAndChangeSprite, "A24").End("E11").Scale(35));
    Add(t, "CuttingBoard_A", Row(ItemActionType::moveAndChangeSprite, "A25").End("E12").Scale(35));
    Add(t, "Fork_A", Row(ItemActionType::moveAndChangeSprite, "A26;A27").End("E13").Scale(42));
    Add(t, "Spoon_A",
        Row(ItemActionType::moveAndChangeSprite, "A28").End("E14").Scale(42).Rot(25, 0.01f));
    Add(t, "Knife_A", Row(ItemActionType::moveAndChangeSprite, "A29").End("E15").Scale(35));
    Add(t, "Glowe_A",
        Row(ItemActionType::moveAndChangeSprite, "A30").End("E16").Scale(35).Rot(-25, 0.01f));
    Add(t, "TeaTowel_A", Row(ItemActionType::moveAndChangeSprite, "A31").End("E17").Scale(35));
}  // 30 rows

// No row here uses In or Needs, so no task of this room waits for another through a holder.
void FillRoom4(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1").Scale(45).Rot(-25).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(38).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A5").Scale(45).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A6").Scale(25, 35).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A3").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A4").Scale(30, 25).Tool(ToolType::brush));
    // Turning does not have to end upright: these pictures start at 0 and end at 8 and -8. Code
    // that handles rotation has to read the end angle from the row and not assume 0.
    Add(t, "Picture1", Row(ItemActionType::rotate, "A7").Scale(30, 32).Rot(0, 8.0f));
    Add(t, "Picture2", Row(ItemActionType::rotate, "A8").Scale(30, 32).Rot(0, -8.0f));
    Add(t, "Lamp1", Row(ItemActionType::rotate, "A9").Scale(36).Rot(0, -33.0f));
    Add(t, "Lamp3", Row(ItemActionType::rotate, "A10").Scale(36).Rot(0, -20.0f));
    // Start and end may lie on different sides of zero: from 5 to -2 is a turn of 7, and Crown
    // below goes from -15 to 10, a turn of 25.
    Add(t, "Chandelier", Row(ItemActionType::rotate, "A11").Scale(36).Rot(5, -2.0f));
    Add(t, "Crown", Row(ItemActionType::rotate, "A12").Scale(36).Rot(-15, 10.0f));
    Add(t, "VaseAndFlowers", Row(ItemActionType::rotate, "A13").Scale(30).Rot(0, 18.0f));
    Add(t, "Blanket_A", Row(ItemActionType::moveAndChangeSprite, "A14").End("E1").Scale(36));
    Add(t, "BookBlue_A", Row(ItemActionType::moveAndChangeSprite, "A15").End("E2").Scale(36));
    Add(t, "BookPink_A", Row(ItemActionType::moveAndChangeSprite, "A16;A37").End("E3").Scale(36));
    Add(t, "Doily_A", Row(ItemActionType::moveAndChangeSprite, "A18").End("E5").Scale(36));
    Add(t, "Flowers_A", Row(ItemActionType::moveAndChangeSprite, "A19;A39").End("E6").Scale(36));
    Add(t, "WheelScrew_A", Row(ItemActionType::moveAndChangeSprite, "A20;A38").End("E7").Scale(36));
    Add(t, "Cushion_A", Row(ItemActionType::moveAndChangeSprite, "A21").End("E8").Scale(35));
    Add(t, "Curtain_A", Row(ItemActionType::changeSprite, "A17").End("E4").Scale(45));
    Add(t, "Cactus*1", Row(ItemActionType::move, "A22").End("E9").Alt("E10", "Cactus").Scale(45));
    Add(t, "Cactus*2", Row(ItemActionType::move, "A23").End("E10").Alt("E9", "Cactus").Scale(45));
    Add(t, "CandleBlue", Row(ItemActionType::move, "A24").End("E11").Scale(36));
    Add(t, "CandleWhite", Row(ItemActionType::move, "A25").End("E12").Scale(36));
    Add(t, "TeddyBear", Row(ItemActionType::move, "A26").End("E13").Scale(36));
    // The cups trade E14 and E15 as the cacti above trade E9 and E10. Their start lists, {"A27",
    // "A40"} and {"A28", "A36"}, share no anchor, so both cups can be in the room at once without
    // starting on the same spot.
    Add(t, "CoffeeCup*1",
        Row(ItemActionType::move, "A27;A40").End("E14").Alt("E15", "CoffeeCup").Scale(45));
    Add(t, "CoffeeCup*2",
        Row(ItemActionType::move, "A28;A36").End("E15").Alt("E14", "CoffeeCup").Scale(45));
    Add(t, "Kitty", Row(ItemActionType::move, "A29").End("E16").Scale(36));
    Add(t, "AppleBad*1", Row(ItemActionType::dispose, "A30").Scale(45));
    Add(t, "AppleBad*2", Row(ItemActionType::dispose, "A31").Scale(45));
    Add(t, "Paper", Row(ItemActionType::dispose, "A32").Scale(36));
    // ItemNameOfKey cuts at the '*', so the digit before it belongs to the name: both rows give
    // "CrumpledPaper1", which differs from the "CrumpledPaper" of other rooms.
    Add(t, "CrumpledPaper1*1", Row(ItemActionType::dispose, "A33").Scale(36));
    Add(t, "CrumpledPaper1*2", Row(ItemActionType::dispose, "A34").Scale(36));
    Add(t, "BananaBad", Row(ItemActionType::dispose, "A35").Scale(36));
}  // 35 rows

// Anchor numbers do not follow the order of the rows: the seventh row already uses A44 and A45,
// while later rows use A5 to A12. For a new row, search the whole function for a free number
// instead of continuing from the last one.
void FillRoom5(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1").Scale(35).Rot(85).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(35).Rot(20).Tool(ToolType::duster));
    Add(t, "Cobweb*3",
        Row(ItemActionType::clean, "A3;A4").Scale(35).Rot(65).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A13;A14").Scale(35).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A15").Scale(35).Rot(32).Tool(ToolType::sponge));
    Add(t, "Stain*3",
        Row(ItemActionType::clean, "A16;A17").Scale(30).Rot(40).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A44;A45").Scale(30).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A46").Scale(30).Tool(ToolType::brush));
    Add(t, "Dirt*3", Row(ItemActionType::clean, "A47;A48").Scale(30).Tool(ToolType::brush));
    Add(t, "Scissors_A",
        Row(ItemActionType::moveAndChangeSprite, "A5").End("E1").Scale(45).Rot(0, 91.0f));
    Add(t, "Pen_A",
        Row(ItemActionType::moveAndChangeSprite, "A6;A7").End("E2").Scale(45).Rot(0, 0.01f));
    Add(t, "Pencil_A",
        Row(ItemActionType::moveAndChangeSprite, "A8;A9").End("E3").Scale(45).Rot(0, 85.0f));
    Add(t, "PinkBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A22").End("E9").Scale(45).Rot(90, 0.01f));
    // This book and the next two set end scale factors of 0.7, 0.8 and 1.2, so a factor may lie on
    // either side of 1. PinkBook_A above names none and keeps 1.
    Add(t, "GreenBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A39")
            .End("E13")
            .Scale(55)
            .EndScale(0.7f)
            .Rot(-90, 0.01f));
    Add(t, "BlueBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A41")
            .End("E14")
            .Scale(45)
            .EndScale(0.8f)
            .Rot(-90, 0.01f));
    Add(t, "BrownBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A42")
            .End("E15")
            .Scale(45)
            .EndScale(1.2f)
            .Rot(0, 0.01f));
    Add(t, "LampSpring_A",
        Row(ItemActionType::changeSprite, "A10").End("E4").Scale(45).Rot(0, 42.0f));
    Add(t, "Vase_A", Row(ItemActionType::changeSprite, "A12").End("E6").Scale(45).Rot(90, 0.01f));
    Add(t, "Box", Row(ItemActionType::move, "A11").End("E5").Scale(45));
    Add(t, "Quill", Row(ItemActionType::move, "A18;A19").End("E7").Scale(45));
    Add(t, "PinkCandle", Row(ItemActionType::move, "A20;A21").End("E8").Scale(45));
    Add(t, "PalmTree", Row(ItemActionType::move, "A24").End("E10").Scale(45));
    Add(t, "BlueCandle", Row(ItemActionType::move, "A27;A28").End("E11").Scale(45));
    Add(t, "CoffeeCup", Row(ItemActionType::move, "A33;A34").End("E12").Scale(45));
    Add(t, "Paper", Row(ItemActionType::dispose, "A23").Scale(45));
    Add(t, "BrokenPlate", Row(ItemActionType::dispose, "A29").Scale(45));
    Add(t, "CrumpledPaper1*1", Row(ItemActionType::dispose, "A30").Scale(45));
    Add(t, "CrumpledPaper1*2", Row(ItemActionType::dispose, "A31").Scale(45));
    Add(t, "Apple", Row(ItemActionType::dispose, "A35;A36").Scale(45));
    Add(t, "Banana", Row(ItemActionType::dispose, "A37").Scale(45));
    Add(t, "Painting3", Row(ItemActionType::rotate, "A25").Scale(45).Rot(0, -8.0f));
    Add(t, "Painting2", Row(ItemActionType::rotate, "A26").Scale(45).Rot(0, 6.0f));
    Add(t, "Chandelier", Row(ItemActionType::rotate, "A38").Scale(45).Rot(8, -2.0f));
    Add(t, "Clock", Row(ItemActionType::rotate, "A43").Scale(53).Rot(0, -5.0f));
    // An eraseSprite row without Needs: its item list stays at the default, so unlike the erased
    // drawers and door of other rooms it asks for no contents.
    Add(t, "Curtain", Row(ItemActionType::eraseSprite, "A40").Scale(110));
}  // 35 rows

// Has one holder with seven contents and three pairs of interchangeable items: FlowerPot1 and
// FlowerPot2, Lego1 and Lego2, TeaCup1 and TeaCup2.
void FillRoom6(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1;A2").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A3").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*3", Row(ItemActionType::clean, "A4").Scale(35).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A5").Scale(35).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A6;A7").Scale(35).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A8").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A9").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Apple*1", Row(ItemActionType::dispose, "A10").Scale(42));
    Add(t, "Apple*2", Row(ItemActionType::dispose, "A11").Scale(42));
    Add(t, "Banana", Row(ItemActionType::dispose, "A12").Scale(35));
    Add(t, "CrumpledPaper*1", Row(ItemActionType::dispose, "A13").Scale(42));
    Add(t, "CrumpledPaper*2", Row(ItemActionType::dispose, "A14").Scale(42));
    Add(t, "BrokenPlate", Row(ItemActionType::dispose, "A15").Scale(35));
    Add(t, "Poster", Row(ItemActionType::rotate, "A16").Scale(35).Rot(-13, 0.01f));
    Add(t, "MushrumShade", Row(ItemActionType::rotate, "A17").Scale(35).Rot(-20, 0.01f));
    Add(t, "O", Row(ItemActionType::rotate, "A18").Scale(35).Rot(70, 0.01f));
    Add(t, "Note", Row(ItemActionType::rotate, "A19").Scale(35).Rot(15, 0.01f));
    Add(t, "Painting", Row(ItemActionType::rotate, "A20").Scale(35).Rot(13, 0.01f));
    Add(t, "TeaPot", Row(ItemActionType::move, "A21;A22").End("E1").Scale(35).Rot(90, 90.0f));
    Add(t, "LavaLamp", Row(ItemActionType::move, "A23").End("E2").Scale(30));
    // The partners here have different names, so the prefab for the second place is the partner's:
    // FlowerPot1 has E3, and E4 with "FlowerPot2"; the next row mirrors it. The Lego and TeaCup
    // pairs work the same way. If an end anchor of one partner changes, the Alt of the other must
    // follow.
    Add(t, "FlowerPot1",
        Row(ItemActionType::move, "A24;A25")
            .End("E3")
            .Alt("E4", "FlowerPot2")
            .Scale(35)
            .Rot(-90, -90.0f));
    Add(t, "FlowerPot2",
        Row(ItemActionType::move, "A26;A27")
            .End("E4")
            .Alt("E3", "FlowerPot1")
            .Scale(35)
            .Rot(-90, -90.0f));
    Add(t, "Lego1", Row(ItemActionType::move, "A28").End("E5").Alt("E6", "Lego2").Scale(35));
    Add(t, "Lego2", Row(ItemActionType::move, "A29;A30").End("E6").Alt("E5", "Lego1").Scale(35));
    Add(t, "Puppy", Row(ItemActionType::move, "A31").End("E7").Scale(35).Rot(90, 90.0f));
    Add(t, "Kitty", Row(ItemActionType::move, "A32").End("E8").Scale(35));
    Add(t, "TeddyBear", Row(ItemActionType::move, "A33").End("E9").Scale(35));
    Add(t, "TeaCup1",
        Row(ItemActionType::move, "A36;A37").End("E11").Alt("E12", "TeaCup2").Scale(35));
    Add(t, "TeaCup2",
        Row(ItemActionType::move, "A38;A39").End("E12").Alt("E11", "TeaCup1").Scale(35));
    Add(t, "LetterBricks",
        Row(ItemActionType::move, "A34;A35")
            .End("E10")
            .Scale(45)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "Ball",
        Row(ItemActionType::move, "A40")
            .End("E13")
            .Scale(35)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "RubberDucky",
        Row(ItemActionType::move, "A41")
            .End("E14")
            .Scale(35)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "Airplane",
        Row(ItemActionType::move, "A42")
            .End("E15")
            .Scale(35)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "Car",
        Row(ItemActionType::move, "A43")
            .End("E16")
            .Scale(35)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "Elephant",
        Row(ItemActionType::move, "A44")
            .End("E17")
            .Scale(25)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    Add(t, "Octopuss",
        Row(ItemActionType::move, "A45")
            .End("E18")
            .Scale(25)
            .EndScale(0.001f)
            .In("ToyChestLid_A", true));
    // The names stand in a different order from the rows: Ball comes first here, LetterBricks is
    // added first above. Order does not matter, because the holder asks whether each name has
    // arrived, but spelling does: "Octopuss" must read the same here and in its key. The holder
    // may also stand after its contents, as here, or before them, as "Door" does in room 2, since
    // names are plain text while the rows are added.
    Add(t, "ToyChestLid_A",
        Row(ItemActionType::changeSprite, "A46")
            .End("E19")
            .Scale(35)
            .Rot(0, 0.01f)
            .Needs("Ball;RubberDucky;Airplane;LetterBricks;Car;Elephant;Octopuss"));
    // An end angle of 0.0 is a real angle and does not mean "not set", which is -999. Here it
    // gives the same result as leaving Rot out: start 0, end 0.
    Add(t, "Book_A",
        Row(ItemActionType::moveAndChangeSprite, "A47").End("E20").Scale(35).Rot(0, 0.0f));
    Add(t, "Book2_A",
        Row(ItemActionType::moveAndChangeSprite, "A48").End("E21").Scale(35).Rot(0, 90.0f));
}  // 39 rows

// Shares keys such as "Drawer", "Knob_A" and "Vase_A" with other rooms but gives them its own
// values; a change here does not reach those rooms.
void FillRoom7(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(35).Rot(65).Tool(ToolType::duster));
    Add(t, "Cobweb*3", Row(ItemActionType::clean, "A3").Scale(35).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A4").Scale(35).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A5").Scale(35).Tool(ToolType::sponge));
    Add(t, "Stain*3", Row(ItemActionType::clean, "A6").Scale(35).Rot(148).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A7").Scale(35).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A8").Scale(35).Tool(ToolType::brush));
    Add(t, "Dirt*3", Row(ItemActionType::clean, "A9").Scale(35).Tool(ToolType::brush));
    // The contents of this drawer close the function: Shorts and four socks. Adding or removing a
    // sock means editing this list as well as its row.
    Add(t, "Drawer",
        Row(ItemActionType::eraseSprite, "A10").Scale(35).Needs("Shorts;Sock1;Sock2;Sock3;Sock4"));
    Add(t, "Picture1", Row(ItemActionType::rotate, "A11").Scale(35).Rot(15, 0.01f));
    Add(t, "Picture2", Row(ItemActionType::rotate, "A12").Scale(35).Rot(-10, 0.01f));
    Add(t, "Picture3", Row(ItemActionType::rotate, "A13").Scale(35).Rot(20, 0.01f));
    Add(t, "BrokenPlate", Row(ItemActionType::dispose, "A14").Scale(35));
    Add(t, "CrumpledPaper*1", Row(ItemActionType::dispose, "A15").Scale(40));
    Add(t, "CrumpledPaper*2", Row(ItemActionType::dispose, "A16").Scale(40));
    Add(t, "CrumpledPaper*3", Row(ItemActionType::dispose, "A17").Scale(40));
    Add(t, "AppleBad*1", Row(ItemActionType::dispose, "A18").Scale(35));
    Add(t, "AppleBad*2", Row(ItemActionType::dispose, "A19").Scale(35));
    Add(t, "BananaBad", Row(ItemActionType::dispose, "A20").Scale(35));
    Add(t, "Shoes1", Row(ItemActionType::move, "A21").End("E1").Scale(35));
    Add(t, "Shoe2", Row(ItemActionType::move, "A22;A23").End("E2").Scale(35));
    Add(t, "Shoe3", Row(ItemActionType::move, "A24;A25").End("E3").Scale(35));
    Add(t, "Shoe4", Row(ItemActionType::move, "A26;A27").End("E4").Scale(35));
    Add(t, "Shoe5", Row(ItemActionType::move, "A33").End("E9").Scale(35));
    // A tapped item and its finished look may stand at different angles: the stool goes from 0 to
    // -90, and the vase below from 90 to 0.01.
    Add(t, "Stool_A", Row(ItemActionType::changeSprite, "A28").End("E5").Scale(35).Rot(0, -90.0f));
    Add(t, "Vase_A", Row(ItemActionType::changeSprite, "A29").End("E6").Scale(35).Rot(90, 0.01f));
    Add(t, "Knob_A", Row(ItemActionType::moveAndChangeSprite, "A30;A31").End("E7").Scale(35));
    Add(t, "Vest_A", Row(ItemActionType::moveAndChangeSprite, "A32").End("E8").Scale(35));
    Add(t, "Sweater_A", Row(ItemActionType::moveAndChangeSprite, "A34").End("E10").Scale(35));
    Add(t, "Benka_A", Row(ItemActionType::moveAndChangeSprite, "A35").End("E11").Scale(35));
    Add(t, "Jacket_A", Row(ItemActionType::moveAndChangeSprite, "A36").End("E12").Scale(35));
    Add(t, "Shirt_A",
        Row(ItemActionType::moveAndChangeSprite, "A37").End("E13").Scale(35).Rot(0, 90.0f));
    Add(t, "Shorts",
        Row(ItemActionType::move, "A38").End("E14").Scale(35).EndScale(0.001f).In("Drawer", true));
    Add(t, "Sock1",
        Row(ItemActionType::move, "A39").End("E15").Scale(35).EndScale(0.001f).In("Drawer", true));
    Add(t, "Sock2",
        Row(ItemActionType::move, "A40").End("E16").Scale(35).EndScale(0.001f).In("Drawer", true));
    Add(t, "Sock3",
        Row(ItemActionType::move, "A41").End("E17").Scale(35).EndScale(0.001f).In("Drawer", true));
    Add(t, "Sock4",
        Row(ItemActionType::move, "A42").End("E18").Scale(35).EndScale(0.001f).In("Drawer", true));
}  // 38 rows

// Twelve of the 39 rows are contents: nine for "Door_A" and three for "Drawer".
void FillRoom8(RoomTable& t) {
    Add(t, "Cobweb*1", Row(ItemActionType::clean, "A1").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*2", Row(ItemActionType::clean, "A2").Scale(35).Tool(ToolType::duster));
    Add(t, "Cobweb*3", Row(ItemActionType::clean, "A3").Scale(35).Tool(ToolType::duster));
    Add(t, "Stain*1", Row(ItemActionType::clean, "A4").Scale(45).Tool(ToolType::sponge));
    Add(t, "Stain*2", Row(ItemActionType::clean, "A5").Scale(45).Tool(ToolType::sponge));
    Add(t, "Stain*3", Row(ItemActionType::clean, "A6").Scale(30, 40).Tool(ToolType::sponge));
    Add(t, "Dirt*1", Row(ItemActionType::clean, "A7").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Dirt*2", Row(ItemActionType::clean, "A8").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Dirt*3", Row(ItemActionType::clean, "A9").Scale(30, 25).Tool(ToolType::brush));
    Add(t, "Drawer",
        Row(ItemActionType::eraseSprite, "A10").Scale(36).Needs("Bracelete;Necklace;Tiara"));
    // The two adjacent string literals form one list of nine names. The ';' that ends the first is
    // needed: without it "HairBrushFlat" and "HairBrushRound" would join into one name that no
    // item has.
    Add(t, "Door_A",
        Row(ItemActionType::changeSprite, "A11")
            .End("E1")
            .EndScale(1.55f)
            .Scale(34, 35)
            .Rot(0, 0.01f)
            .Needs("Comb;Wig2;Wig1;HairStraightener;HairCurlers;HairDryer;HairBrushFlat;"
                   "HairBrushRound;Powder"));
    Add(t, "Perfume_A", Row(ItemActionType::changeSprite, "A12").End("E2").Scale(55).Rot(0, 0.01f));
    Add(t, "Poster_A",
        Row(ItemActionType::changeSprite, "A13").End("E3").Scale(21, 22).Rot(0, 0.01f));
    Add(t, "GreenBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A14").End("E4").Scale(51).EndScale(0.7f));
    Add(t, "PinkBook_A",
        Row(ItemActionType::moveAndChangeSprite, "A15").End("E5").Scale(51).EndScale(0.7f));
    Add(t, "Shoe_A",
        Row(ItemActionType::moveAndChangeSprite, "A16").End("E6").Scale(36).Rot(-90, 0.01f));
    Add(t, "Brush_A",
        Row(ItemActionType::moveAndChangeSprite, "A17").End("E7").Scale(33).Rot(0, 0.01f));
    Add(t, "Flower_A",
        Row(ItemActionType::moveAndChangeSprite, "A18").End("E8").Scale(30).Rot(0, 0.01f));
    Add(t, "EyeShadow_A",
        Row(ItemActionType::moveAndChangeSprite, "A19").End("E9").Scale(30).Rot(0, 0.01f));
    // FinishedLookName replaces only the two characters "_A", so the digit survives: "Brush2_A"
    // gives "Brush2_B", distinct from the "Brush_B" of the row for Brush_A.
    Add(t, "Brush2_A",
        Row(ItemActionType::moveAndChangeSprite, "A20").End("E10").Scale(33).Rot(0, 0.01f));
    Add(t, "Chandelier", Row(ItemActionType::rotate, "A21").Scale(40).Rot(5, -2.0f));
    Add(t, "Lamp", Row(ItemActionType::rotate, "A22").Scale(30).Rot(0, 5.0f));
    Add(t, "Picture1", Row(ItemActionType::rotate, "A23").Scale(25).Rot(0, -9.0f));
    Add(t, "Picture2", Row(ItemActionType::rotate, "A24").Scale(30).Rot(-18, -3.0f));
    Add(t, "CandlePink", Row(ItemActionType::move, "A25").End("E11").Scale(36));
    Add(t, "CandleWhite", Row(ItemActionType::move, "A26").End("E12").Scale(36));
    Add(t, "Powder",
        Row(ItemActionType::move, "A27").End("E13").Scale(32).EndScale(0.8f).In("Door_A", true));
    Add(t, "Perfume2", Row(ItemActionType::move, "A28").End("E14").Scale(36));
    Add(t, "HairBrushRound",
        Row(ItemActionType::move, "A29").End("E15").Scale(36).EndScale(0.7f).In("Door_A", true));
    // Starts and ends at 90. The other eight contents of this door leave Rot out and so stand at 0
    // throughout.
    Add(t, "HairBrushFlat",
        Row(ItemActionType::move, "A30")
            .End("E16")
            .Scale(36)
            .EndScale(0.7f)
            .Rot(90)
            .In("Door_A", true));
    Add(t, "HairDryer",
        Row(ItemActionType::move, "A31").End("E17").Scale(28).EndScale(0.6f).In("Door_A", true));
    Add(t, "HairCurlers",
        Row(ItemActionType::move, "A32").End("E18").Scale(36).EndScale(0.7f).In("Door_A", true));
    Add(t, "HairStraightener",
        Row(ItemActionType::move, "A33").End("E19").Scale(30).EndScale(0.7f).In("Door_A", true));
    Add(t, "Wig1",
        Row(ItemActionType::move, "A34").End("E20").Scale(30).EndScale(0.8f).In("Door_A", true));
    Add(t, "Wig2",
        Row(ItemActionType::move, "A35").End("E21").Scale(30).EndScale(0.8f).In("Door_A", true));
    Add(t, "Comb",
        Row(ItemActionType::move, "A36").End("E22").Scale(33).EndScale(0.8f).In("Door_A", true));
    // The spelling "Bracelete" is used in this key and in the drawer's list. The two must agree
    // letter by letter, so rename it in both places or not at all.
    Add(t, "Bracelete",
        Row(ItemActionType::move, "A37").End("E23").Scale(33).EndScale(0.45f).In("Drawer", true));
    Add(t, "Necklace",
        Row(ItemActionType::move, "A38").End("E24").Scale(33).EndScale(0.45f).In("Drawer", true));
    Add(t, "Tiara",
        Row(ItemActionType::move, "A39").End("E25").Scale(33).EndScale(0.45f).In("Drawer", true));
}  // 39 rows

}  // namespace

namespace {

// A local static is built on the first call and lives until the program ends, so the address kept
// by ActiveRoomTable cannot dangle. Being const, it can be shared by each engine that has no room
// yet.
const RoomTable& EmptyRoom() {
    static const RoomTable empty;
    return empty;
}

// The room being played in one engine.
struct ActiveRoomTable {
    // Must not become null, because ActiveRoom dereferences it without a test. It starts at the
    // empty room, and Init stores a pointer only after checking it.
    const RoomTable* table = &EmptyRoom();
};

}  // namespace

// Inserts or replaces. For a key already present the data is exchanged and the row keeps its
// position; a new key goes to the end, so rows stay in the order in which the fill functions add
// them.
void RoomTable::Add(std::string key, ItemData data) {
    // Inside this class `Row` is the key and data pair that the table stores, not the builder
    // struct above, because class scope is searched first.
    auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.first == key; });
    if (it != rows_.end()) {
        it->second = std::move(data);
        return;
    }
    // `key` may be moved only now, after the search, since the lambda compares against it by
    // reference.
    rows_.emplace_back(std::move(key), std::move(data));
}

// Compares the whole key including its '*' part: in room 1 "Cobweb*1" is found, while "Cobweb"
// gives null, so callers must test the result. The pointer refers to the row inside the table and
// must not outlive it. The search is linear, over at most 39 rows in these rooms.
const ItemData* RoomTable::Find(std::string_view key) const {
    auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.first == key; });
    return it == rows_.end() ? nullptr : &it->second;
}

// Returns null for a number outside 1 to 8. The tables are filled before that check, so even a
// first call with a bad number builds all eight. A returned pointer stays valid until the program
// ends, because the vector is a constant static.
const RoomTable* ItemsData::Room(int room) {
    using Filler = void (*)(RoomTable&);
    // Index i holds the filler of room i + 1, so order matters: FillRoom3 at index 2 fills the
    // table returned for room 3. A ninth room needs an entry here, a vector of nine and a higher
    // bound in the range check; a vector longer than this array would make the loop read past its
    // end.
    static constexpr Filler kFillers[] = {FillRoom1, FillRoom2, FillRoom3, FillRoom4,
                                          FillRoom5, FillRoom6, FillRoom7, FillRoom8};
    // Filled once, on first demand, and never changed after.
    static const std::vector<RoomTable> tables = [] {
        std::vector<RoomTable> filled(8);
        for (std::size_t i = 0; i < filled.size(); ++i) {
            kFillers[i](filled[i]);
        }
        return filled;
    }();
    // The check must come before the subtraction and cast: for room 0 the index would be -1, which
    // becomes a huge std::size_t.
    if (room < 1 || room > 8) {
        return nullptr;
    }
    return &tables[static_cast<std::size_t>(room - 1)];
}

// An unknown number changes nothing: after Init with 3, Init with 9 gets null from Room and room 3
// stays active. Only a pointer is stored and no rows are copied, so engines can play different
// rooms, or the same one, from the same tables.
void ItemsData::Init(engine::Engine& engine, int room) {
    if (const RoomTable* table = Room(room)) {
        PerEngineState<ActiveRoomTable>(engine).table = table;
    }
}

// Until an Init succeeds this is the empty room, where Find gives null for each key. The reference
// is bound to one table and does not follow later choices: after another Init it still shows the
// earlier room, so fetch it again.
const RoomTable& ItemsData::ActiveRoom(engine::Engine& engine) {
    return *PerEngineState<ActiveRoomTable>(engine).table;
}
