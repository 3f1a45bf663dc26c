// The game's analytics events as records: one struct an event, whose
// fields are the event's keys, each holding its value as a text already
// formatted by the sender (integers in decimal, booleans "True"/"False",
// durations in whole seconds, the empty string for a key that does not
// apply). Senders fill every field by name (a designated initializer that
// leaves one out does not build warning-free). Each record's key table fixes
// the order its keys are sent in; every key is its field's own name, and
// every field is in the table. SENDS_CUSTOM says whether "custom" = "True"
// follows the keys.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tamsel::Racing {

/// One key of an event: the name it is sent under and the field holding its value.
template <typename Event>
struct TelemetryKey {
    // A view, not a copy: RACING_TELEMETRY_KEY points it at a string literal, which lives for the
    // whole run. A key built by hand from a temporary std::string would be left pointing at freed
    // memory.
    std::string_view Name;
    // A pointer to member holds neither a value nor an object. It is applied to a record, as in
    // event.*Field, so one table serves every instance of the event. Event is part of the
    // pointer's type, so a row naming another event's field does not compile in this event's
    // table.
    std::string Event::*Field;
};

namespace TelemetryEvents {

// The key named after the event's field.
#define RACING_TELEMETRY_KEY(Event, field) \
    ::Tamsel::Racing::TelemetryKey<Event> { #field, &Event::field }

// An aggregate: having no constructor, base or private member is what lets a sender fill it with
// designated initializers, and adding a constructor would end that. C++ wants the designators in
// declaration order, so moving a field also breaks every sender that names the fields in the old
// order.
struct CloseMyTracks {
    // A literal of its own, not derived from the struct's name: renaming the struct leaves this
    // text as it is, so the two have to be kept in step by hand.
    static constexpr std::string_view NAME = "CloseMyTracks";
    // Static, like NAME, so neither takes a place in a record's initializer; the first value given
    // goes to my_tracks_available.
    static constexpr bool SENDS_CUSTOM = true;

    std::string my_tracks_available;
    std::string tracks_shared_available;
    std::string exit_reason;

    // The table has one macro row a field: RACING_TELEMETRY_KEY(CloseMyTracks, exit_reason)
    // becomes { "exit_reason", &CloseMyTracks::exit_reason }. The text comes from the identifier,
    // so renaming a field renames its key, and whatever looks for the old key no longer finds it.
    // The body can point at the members because a member function's body is compiled as if the
    // class were already complete.
    static constexpr auto Keys() {
        // The element type is spelled out because nested braces give the compiler nothing to
        // deduce it from. The length is deduced, three rows making an array of 3, so a new row
        // needs no count changed. Nothing compares the rows with the fields, though: a field
        // without a row still compiles, and its value is then missing from the table.
        return std::to_array<TelemetryKey<CloseMyTracks>>({
            RACING_TELEMETRY_KEY(CloseMyTracks, my_tracks_available),
            RACING_TELEMETRY_KEY(CloseMyTracks, tracks_shared_available),
            RACING_TELEMETRY_KEY(CloseMyTracks, exit_reason),
        });
    }
};

// The smallest shape a record takes here, one field and one row; StartBuilderMode has the same
// shape.
struct FinishFtux {
    static constexpr std::string_view NAME = "FinishFtux";
    static constexpr bool SENDS_CUSTOM = true;

    // Whole seconds as plain digits: a minute and a half is "90", not "1:30" or "90.0".
    std::string duration;

    static constexpr auto Keys() {
        // A single row still makes an array, of length 1, so a loop over any event's table handles
        // this one without a special case. The outer braces are the array and the macro's own
        // braces its one element.
        return std::to_array<TelemetryKey<FinishFtux>>({
            RACING_TELEMETRY_KEY(FinishFtux, duration),
        });
    }
};

// Names, counts and a duration side by side, all held as text. A count of zero is "0", which is
// not the same as the empty string of a key that does not apply.
struct GetReward {
    static constexpr std::string_view NAME = "GetReward";
    static constexpr bool SENDS_CUSTOM = true;

    std::string reward_name;
    std::string reward_position;
    std::string nb_redwheels_to_reward;
    std::string duration;
    // Numbers have to be turned into text before they are stored. Assigning an integer to a
    // std::string compiles but keeps one character: nb_races_played = 65 would hold "A", not "65".
    std::string nb_races_played;
    std::string nb_puzzles_played;
    std::string nb_endlessrunner_played;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<GetReward>>({
            RACING_TELEMETRY_KEY(GetReward, reward_name),
            RACING_TELEMETRY_KEY(GetReward, reward_position),
            RACING_TELEMETRY_KEY(GetReward, nb_redwheels_to_reward),
            RACING_TELEMETRY_KEY(GetReward, duration),
            RACING_TELEMETRY_KEY(GetReward, nb_races_played),
            RACING_TELEMETRY_KEY(GetReward, nb_puzzles_played),
            RACING_TELEMETRY_KEY(GetReward, nb_endlessrunner_played),
        });
    }
};

// The longest record here, with 27 fields and 27 rows. A new field needs its row added by hand,
// and it is the row's place in the table, not the field's place in the struct, that decides where
// its key goes.
struct CompleteBuilderMode {
    static constexpr std::string_view NAME = "CompleteBuilderMode";
    static constexpr bool SENDS_CUSTOM = true;

    std::string entry_point;
    std::string tabs_changed;
    std::string tab_started;
    std::string tab_ended;
    std::string list_all_tracks_placed;
    std::string basic_tracks_placed;
    std::string special_tracks_placed;
    std::string props_placed;
    std::string paint_placed;
    // The placed-piece fields form three runs: one without a prefix, one with dino_ and one with
    // atlantis_. Each run has basic tracks, special tracks and props in that order; paint_placed
    // exists only in the run without a prefix.
    std::string dino_basic_tracks_placed;
    std::string dino_special_tracks_placed;
    std::string dino_props_placed;
    std::string atlantis_basic_tracks_placed;
    std::string atlantis_special_tracks_placed;
    std::string atlantis_props_placed;
    std::string car_played;
    // The capitals are part of the key, since the macro copies the identifier letter for letter.
    // Respelling it name_generator_used to match its neighbours would produce a different key.
    std::string name_Generator_Used;
    std::string nb_times_edit;
    std::string duration;
    std::string nb_tiles_deleted;
    std::string nb_tiles_rotated;
    std::string nb_tiles_misplaced;
    std::string nb_tiles_changed;
    std::string nb_tiles_painted;
    std::string nb_undo_tapped;
    std::string exit_reason;
    // Stands after exit_reason, apart from the nb_tiles_ counts, and holds the last place in the
    // table too.
    std::string nb_total_tiles_used;

    // The rows consist only of views and member pointers, so the table can be built at compile
    // time, and returning the array by value allocates nothing even at this length.
    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CompleteBuilderMode>>({
            RACING_TELEMETRY_KEY(CompleteBuilderMode, entry_point),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, tabs_changed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, tab_started),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, tab_ended),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, list_all_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, basic_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, special_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, props_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, paint_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, dino_basic_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, dino_special_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, dino_props_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, atlantis_basic_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, atlantis_special_tracks_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, atlantis_props_placed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, car_played),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, name_Generator_Used),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_times_edit),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, duration),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_tiles_deleted),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_tiles_rotated),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_tiles_misplaced),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_tiles_changed),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_tiles_painted),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_undo_tapped),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, exit_reason),
            RACING_TELEMETRY_KEY(CompleteBuilderMode, nb_total_tiles_used),
        });
    }
};

// Here exit_reason comes before duration, while PauseMenu has them the other way round. A key name
// shared by two events says nothing about its position, so values are to be matched by name and
// not by index.
struct CloseMainMenu {
    static constexpr std::string_view NAME = "CloseMainMenu";
    static constexpr bool SENDS_CUSTOM = true;

    std::string exit_reason;
    std::string duration;
    // A boolean as text, with a capital first letter: "True" and "true" are different values to
    // anything that compares the strings.
    std::string is_seasonal_active;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseMainMenu>>({
            RACING_TELEMETRY_KEY(CloseMainMenu, exit_reason),
            RACING_TELEMETRY_KEY(CloseMainMenu, duration),
            RACING_TELEMETRY_KEY(CloseMainMenu, is_seasonal_active),
        });
    }
};

// Eleven of the twelve keys appear in CompleteChallenge as well; challenge_nb is found only here.
// The two structs have no type in common, so renaming a shared field in one leaves the old key in
// the other, and the start and the end of a challenge no longer line up on it.
struct StartChallenge {
    static constexpr std::string_view NAME = "StartChallenge";
    static constexpr bool SENDS_CUSTOM = true;

    std::string type;
    std::string challenge_prize;
    std::string challenge_prize_reward_nb;
    std::string challenge_nb;
    // Puzzle and race each have a level key and a chapter key. The table lists all four whatever
    // type holds, so the ones that do not apply are present with an empty value instead of being
    // left out.
    std::string challenge_level_puzzle;
    std::string challenge_level_race;
    std::string challenge_level_chapter_puzzle;
    std::string challenge_level_chapter_race;
    std::string challenge_complete_count;
    // The needed count precedes the remaining count here and follows it in CompleteChallenge, so a
    // block of rows copied from one table to the other changes the order.
    std::string nb_redwheels_needed;
    std::string nb_redwheels_remaining;
    std::string total_nb_redwheels_earned;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<StartChallenge>>({
            RACING_TELEMETRY_KEY(StartChallenge, type),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_prize),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_prize_reward_nb),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_nb),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_level_puzzle),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_level_race),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_level_chapter_puzzle),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_level_chapter_race),
            RACING_TELEMETRY_KEY(StartChallenge, challenge_complete_count),
            RACING_TELEMETRY_KEY(StartChallenge, nb_redwheels_needed),
            RACING_TELEMETRY_KEY(StartChallenge, nb_redwheels_remaining),
            RACING_TELEMETRY_KEY(StartChallenge, total_nb_redwheels_earned),
        });
    }
};

// Repeats eleven keys of StartChallenge and adds fourteen about how the challenge went, 25 in all.
// The repeated values are stored again in full, so this record can be read without the one sent at
// the start.
struct CompleteChallenge {
    static constexpr std::string_view NAME = "CompleteChallenge";
    static constexpr bool SENDS_CUSTOM = true;

    std::string type;
    std::string challenge_prize;
    std::string challenge_prize_reward_nb;
    std::string challenge_level_puzzle;
    std::string challenge_level_race;
    std::string challenge_level_chapter_puzzle;
    std::string challenge_level_chapter_race;
    std::string challenge_complete_count;
    std::string exit_reason;
    std::string item_unlocked;
    std::string duration;
    std::string jet_icon_tapped;
    std::string nb_redwheels_remaining;
    std::string nb_redwheels_needed;
    std::string total_nb_redwheels_earned;
    std::string nb_tracks_deleted;
    std::string position_race;
    // One set of control keys without a prefix: the first control, the last one and the number of
    // changes. CompleteRace keeps the same three for p1_ and p2_ separately.
    std::string initial_control;
    std::string final_control;
    std::string nb_control_change;
    std::string skip_race_puzzle;
    // The three endless_runner_ fields belong to the same struct as the race and puzzle ones, so a
    // sender fills them for every challenge, with the empty string where they do not apply.
    std::string endless_runner_score;
    std::string endless_runner_car;
    std::string endless_runner_level;
    std::string level_id;

    // Being static, this cannot look at type or any other value and drop rows: each
    // CompleteChallenge yields the same 25 keys in the same order.
    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CompleteChallenge>>({
            RACING_TELEMETRY_KEY(CompleteChallenge, type),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_prize),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_prize_reward_nb),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_level_puzzle),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_level_race),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_level_chapter_puzzle),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_level_chapter_race),
            RACING_TELEMETRY_KEY(CompleteChallenge, challenge_complete_count),
            RACING_TELEMETRY_KEY(CompleteChallenge, exit_reason),
            RACING_TELEMETRY_KEY(CompleteChallenge, item_unlocked),
            RACING_TELEMETRY_KEY(CompleteChallenge, duration),
            RACING_TELEMETRY_KEY(CompleteChallenge, jet_icon_tapped),
            RACING_TELEMETRY_KEY(CompleteChallenge, nb_redwheels_remaining),
            RACING_TELEMETRY_KEY(CompleteChallenge, nb_redwheels_needed),
            RACING_TELEMETRY_KEY(CompleteChallenge, total_nb_redwheels_earned),
            RACING_TELEMETRY_KEY(CompleteChallenge, nb_tracks_deleted),
            RACING_TELEMETRY_KEY(CompleteChallenge, position_race),
            RACING_TELEMETRY_KEY(CompleteChallenge, initial_control),
            RACING_TELEMETRY_KEY(CompleteChallenge, final_control),
            RACING_TELEMETRY_KEY(CompleteChallenge, nb_control_change),
            RACING_TELEMETRY_KEY(CompleteChallenge, skip_race_puzzle),
            RACING_TELEMETRY_KEY(CompleteChallenge, endless_runner_score),
            RACING_TELEMETRY_KEY(CompleteChallenge, endless_runner_car),
            RACING_TELEMETRY_KEY(CompleteChallenge, endless_runner_level),
            RACING_TELEMETRY_KEY(CompleteChallenge, level_id),
        });
    }
};

// Seven keys for the car selection that has a single car_selected; CloseVSModeCarSelect is a
// separate event with a key set of its own, not a variant of this one.
struct CloseCarSelect {
    static constexpr std::string_view NAME = "CloseCarSelect";
    static constexpr bool SENDS_CUSTOM = true;

    std::string nb_cars_tapped;
    // Spelled type_challenge here but type in StartChallenge and CompleteChallenge. Making the
    // spellings agree would change a key, not just a field name.
    std::string type_challenge;
    std::string default_car_displayed;
    std::string duration;
    std::string car_selected;
    std::string exit_reason;
    // Last in this record, whereas CompleteBuilderMode, PauseMenu and CloseEndlessRunner begin
    // with it.
    std::string entry_point;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseCarSelect>>({
            RACING_TELEMETRY_KEY(CloseCarSelect, nb_cars_tapped),
            RACING_TELEMETRY_KEY(CloseCarSelect, type_challenge),
            RACING_TELEMETRY_KEY(CloseCarSelect, default_car_displayed),
            RACING_TELEMETRY_KEY(CloseCarSelect, duration),
            RACING_TELEMETRY_KEY(CloseCarSelect, car_selected),
            RACING_TELEMETRY_KEY(CloseCarSelect, exit_reason),
            RACING_TELEMETRY_KEY(CloseCarSelect, entry_point),
        });
    }
};

// Counts taps for p1_ and p2_ separately, where CloseCarSelect has the single nb_cars_tapped. It
// has no key for the chosen cars; p1_car_selected and p2_car_selected are found in StartRace and
// CompleteRace.
struct CloseVSModeCarSelect {
    static constexpr std::string_view NAME = "CloseVSModeCarSelect";
    static constexpr bool SENDS_CUSTOM = true;

    std::string p1_nb_tapped;
    std::string p2_nb_tapped;
    std::string exit_reason;
    std::string duration;
    std::string entry_point;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseVSModeCarSelect>>({
            RACING_TELEMETRY_KEY(CloseVSModeCarSelect, p1_nb_tapped),
            RACING_TELEMETRY_KEY(CloseVSModeCarSelect, p2_nb_tapped),
            RACING_TELEMETRY_KEY(CloseVSModeCarSelect, exit_reason),
            RACING_TELEMETRY_KEY(CloseVSModeCarSelect, duration),
            RACING_TELEMETRY_KEY(CloseVSModeCarSelect, entry_point),
        });
    }
};

// Carries neither exit_reason nor entry_point, unlike CloseCarSelect: a duration followed by five
// nb_ counts, each a decimal text.
struct CloseGarage {
    static constexpr std::string_view NAME = "CloseGarage";
    static constexpr bool SENDS_CUSTOM = true;

    std::string duration;
    std::string nb_unlocked_cars;
    std::string nb_scroll;
    std::string nb_showroom_entry;
    std::string nb_showroom_rotate;
    std::string nb_showroom_edges;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseGarage>>({
            RACING_TELEMETRY_KEY(CloseGarage, duration),
            RACING_TELEMETRY_KEY(CloseGarage, nb_unlocked_cars),
            RACING_TELEMETRY_KEY(CloseGarage, nb_scroll),
            RACING_TELEMETRY_KEY(CloseGarage, nb_showroom_entry),
            RACING_TELEMETRY_KEY(CloseGarage, nb_showroom_rotate),
            RACING_TELEMETRY_KEY(CloseGarage, nb_showroom_edges),
        });
    }
};

// All nine keys come back in CompleteRace, so a race's start can be compared with its end key by
// key. A key renamed or added here needs the same change there for that to stay true.
struct StartRace {
    static constexpr std::string_view NAME = "StartRace";
    static constexpr bool SENDS_CUSTOM = true;

    std::string race_number;
    std::string p1_car_selected;
    std::string p2_car_selected;
    // Comes before track_repeated here and after it in CompleteRace; the two tables agree in their
    // names, not in their order.
    std::string multiplayer_selected;
    std::string track_repeated;
    std::string track_type;
    std::string track_type_detail;
    std::string track_quality;
    std::string is_liked;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<StartRace>>({
            RACING_TELEMETRY_KEY(StartRace, race_number),
            RACING_TELEMETRY_KEY(StartRace, p1_car_selected),
            RACING_TELEMETRY_KEY(StartRace, p2_car_selected),
            RACING_TELEMETRY_KEY(StartRace, multiplayer_selected),
            RACING_TELEMETRY_KEY(StartRace, track_repeated),
            RACING_TELEMETRY_KEY(StartRace, track_type),
            RACING_TELEMETRY_KEY(StartRace, track_type_detail),
            RACING_TELEMETRY_KEY(StartRace, track_quality),
            RACING_TELEMETRY_KEY(StartRace, is_liked),
        });
    }
};

// The nine keys of StartRace plus fourteen results, 23 rows. The p2_ rows are in the table
// whatever multiplayer_selected holds, and a p2_ key with nothing to tell carries the empty
// string.
struct CompleteRace {
    static constexpr std::string_view NAME = "CompleteRace";
    static constexpr bool SENDS_CUSTOM = true;

    std::string race_number;
    std::string p1_car_selected;
    std::string p2_car_selected;
    std::string race_won;
    std::string duration;
    std::string track_repeated;
    std::string multiplayer_selected;
    std::string nb_pickups_collected;
    std::string nb_boost_used;
    // Grouped by quantity first and by prefix second: both initial controls, both final ones, then
    // both change counts, six fields in all. They are all std::string, so a sender that swaps a
    // p1_ value with a p2_ one gets no help from the compiler.
    std::string p1_initial_control;
    std::string p2_initial_control;
    std::string p1_final_control;
    std::string p2_final_control;
    std::string p1_nb_control_change;
    std::string p2_nb_control_change;
    std::string nb_race_restarted;
    std::string track_type;
    std::string track_type_detail;
    std::string position_race;
    std::string exit_reason;
    std::string track_quality;
    std::string is_liked;
    std::string new_highscore;

    // The macro takes the key text and the member pointer from the same word, so a row cannot pair
    // p1_final_control's name with p2_final_control's value. Writing the rows out as plain braces
    // would lose that guarantee.
    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CompleteRace>>({
            RACING_TELEMETRY_KEY(CompleteRace, race_number),
            RACING_TELEMETRY_KEY(CompleteRace, p1_car_selected),
            RACING_TELEMETRY_KEY(CompleteRace, p2_car_selected),
            RACING_TELEMETRY_KEY(CompleteRace, race_won),
            RACING_TELEMETRY_KEY(CompleteRace, duration),
            RACING_TELEMETRY_KEY(CompleteRace, track_repeated),
            RACING_TELEMETRY_KEY(CompleteRace, multiplayer_selected),
            RACING_TELEMETRY_KEY(CompleteRace, nb_pickups_collected),
            RACING_TELEMETRY_KEY(CompleteRace, nb_boost_used),
            RACING_TELEMETRY_KEY(CompleteRace, p1_initial_control),
            RACING_TELEMETRY_KEY(CompleteRace, p2_initial_control),
            RACING_TELEMETRY_KEY(CompleteRace, p1_final_control),
            RACING_TELEMETRY_KEY(CompleteRace, p2_final_control),
            RACING_TELEMETRY_KEY(CompleteRace, p1_nb_control_change),
            RACING_TELEMETRY_KEY(CompleteRace, p2_nb_control_change),
            RACING_TELEMETRY_KEY(CompleteRace, nb_race_restarted),
            RACING_TELEMETRY_KEY(CompleteRace, track_type),
            RACING_TELEMETRY_KEY(CompleteRace, track_type_detail),
            RACING_TELEMETRY_KEY(CompleteRace, position_race),
            RACING_TELEMETRY_KEY(CompleteRace, exit_reason),
            RACING_TELEMETRY_KEY(CompleteRace, track_quality),
            RACING_TELEMETRY_KEY(CompleteRace, is_liked),
            RACING_TELEMETRY_KEY(CompleteRace, new_highscore),
        });
    }
};

// Has race_number in common with StartRace and CompleteRace, but describes the kind of race with
// race_type, a key that neither of them has.
struct CloseNextScreen {
    static constexpr std::string_view NAME = "CloseNextScreen";
    static constexpr bool SENDS_CUSTOM = true;

    std::string race_number;
    std::string race_type;
    std::string exit_reason;
    std::string share_track_tapped;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseNextScreen>>({
            RACING_TELEMETRY_KEY(CloseNextScreen, race_number),
            RACING_TELEMETRY_KEY(CloseNextScreen, race_type),
            RACING_TELEMETRY_KEY(CloseNextScreen, exit_reason),
            RACING_TELEMETRY_KEY(CloseNextScreen, share_track_tapped),
        });
    }
};

// Its one key, entry_point, is also the first key of CompleteBuilderMode, so the start and the end
// of a building session can be compared on it.
struct StartBuilderMode {
    static constexpr std::string_view NAME = "StartBuilderMode";
    static constexpr bool SENDS_CUSTOM = true;

    std::string entry_point;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<StartBuilderMode>>({
            RACING_TELEMETRY_KEY(StartBuilderMode, entry_point),
        });
    }
};

// The one record that splits its exit reason over two keys, exit_reason and exit_reason_detail.
struct CloseWorldTracks {
    static constexpr std::string_view NAME = "CloseWorldTracks";
    static constexpr bool SENDS_CUSTOM = true;

    std::string exit_reason;
    // A key of its own, not a suffix of exit_reason, so exit_reason keeps its plain values; where
    // there is no detail this is the empty string and the row remains.
    std::string exit_reason_detail;
    std::string duration;
    std::string entry_point;
    std::string showed_tracks_user;
    std::string video_played;
    std::string video_played_skipped;
    std::string seasonal_tray_active;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseWorldTracks>>({
            RACING_TELEMETRY_KEY(CloseWorldTracks, exit_reason),
            RACING_TELEMETRY_KEY(CloseWorldTracks, exit_reason_detail),
            RACING_TELEMETRY_KEY(CloseWorldTracks, duration),
            RACING_TELEMETRY_KEY(CloseWorldTracks, entry_point),
            RACING_TELEMETRY_KEY(CloseWorldTracks, showed_tracks_user),
            RACING_TELEMETRY_KEY(CloseWorldTracks, video_played),
            RACING_TELEMETRY_KEY(CloseWorldTracks, video_played_skipped),
            RACING_TELEMETRY_KEY(CloseWorldTracks, seasonal_tray_active),
        });
    }
};

// The choice and the time it took. The key is control_type, not initial_control or final_control
// as in the records that follow a change of controls.
struct CloseControlChoice {
    static constexpr std::string_view NAME = "CloseControlChoice";
    static constexpr bool SENDS_CUSTOM = true;

    std::string control_type;
    std::string duration;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseControlChoice>>({
            RACING_TELEMETRY_KEY(CloseControlChoice, control_type),
            RACING_TELEMETRY_KEY(CloseControlChoice, duration),
        });
    }
};

// Holds before and after values of the control settings in one record. The order is not uniform:
// steering_sens_initial precedes steering_sens_final, but final_control precedes initial_control,
// so a sender's initializer has to follow the fields as declared, not a pattern.
struct ClosePauseRaceControl {
    static constexpr std::string_view NAME = "ClosePauseRaceControl";
    static constexpr bool SENDS_CUSTOM = true;

    std::string entry_point;
    std::string race_type_control;
    std::string initial_state_arrow;
    std::string guiding_arrow;
    std::string steering_wheel;
    std::string flip_controls;
    std::string steering_sens_initial;
    std::string steering_sens_final;
    std::string final_state;
    std::string final_control;
    std::string initial_control;
    // Named close_reason, where most of the other closing events say exit_reason; a search for
    // exit_reason does not find this event.
    std::string close_reason;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<ClosePauseRaceControl>>({
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, entry_point),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, race_type_control),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, initial_state_arrow),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, guiding_arrow),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, steering_wheel),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, flip_controls),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, steering_sens_initial),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, steering_sens_final),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, final_state),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, final_control),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, initial_control),
            RACING_TELEMETRY_KEY(ClosePauseRaceControl, close_reason),
        });
    }
};

// Three keys that also occur in other events, here in the order entry_point, duration,
// exit_reason.
struct PauseMenu {
    static constexpr std::string_view NAME = "PauseMenu";
    static constexpr bool SENDS_CUSTOM = true;

    std::string entry_point;
    std::string duration;
    std::string exit_reason;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<PauseMenu>>({
            RACING_TELEMETRY_KEY(PauseMenu, entry_point),
            RACING_TELEMETRY_KEY(PauseMenu, duration),
            RACING_TELEMETRY_KEY(PauseMenu, exit_reason),
        });
    }
};

// The one event that is not marked with "custom"; in its layout it is like the others.
struct CloseWhatsNewPopup {
    static constexpr std::string_view NAME = "CloseWhatsNewPopup";
    // The only false among these records. A new event started as a copy of this struct takes the
    // false with it, and a copy of any other takes true.
    static constexpr bool SENDS_CUSTOM = false;

    std::string duration;
    std::string entry_point;
    // Spelled exit_point, as in CloseChallengeScreen, and not exit_reason as in PauseMenu.
    std::string exit_point;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseWhatsNewPopup>>({
            RACING_TELEMETRY_KEY(CloseWhatsNewPopup, duration),
            RACING_TELEMETRY_KEY(CloseWhatsNewPopup, entry_point),
            RACING_TELEMETRY_KEY(CloseWhatsNewPopup, exit_point),
        });
    }
};

// Twenty keys on one endless-runner session. The pieces are told apart by prefix: previous_ and
// future_ have a piece key and a level key each, while level_piece_killed and unique_piece_killed
// carry no such prefix.
struct CloseEndlessRunner {
    static constexpr std::string_view NAME = "CloseEndlessRunner";
    static constexpr bool SENDS_CUSTOM = true;

    std::string entry_point;
    std::string exit_reason;
    std::string future_level_piece_killed;
    std::string future_piece;
    std::string level_piece_killed;
    std::string unique_piece_killed;
    std::string nb_coins;
    std::string score_achieved;
    // The time key is play_duration here and duration in the other records that have one, so a
    // query over duration alone leaves this event out.
    std::string play_duration;
    std::string previous_level_piece_killed;
    std::string previous_piece;
    std::string type_obstacle_killed;
    std::string unique_piece_is_curved;
    std::string car_played;
    std::string times_restart;
    // Written red_wheels_, in two words, while the challenge and reward events write redwheels;
    // the two spellings are separate keys.
    std::string red_wheels_earned;
    std::string power_ups_collected;
    std::string nb_endless_runner_race;
    std::string skip_intro;
    std::string skip_endscreen;

    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseEndlessRunner>>({
            RACING_TELEMETRY_KEY(CloseEndlessRunner, entry_point),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, exit_reason),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, future_level_piece_killed),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, future_piece),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, level_piece_killed),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, unique_piece_killed),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, nb_coins),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, score_achieved),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, play_duration),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, previous_level_piece_killed),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, previous_piece),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, type_obstacle_killed),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, unique_piece_is_curved),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, car_played),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, times_restart),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, red_wheels_earned),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, power_ups_collected),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, nb_endless_runner_race),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, skip_intro),
            RACING_TELEMETRY_KEY(CloseEndlessRunner, skip_endscreen),
        });
    }
};

// A duration, where the screen was entered and left, and one count, in four rows.
struct CloseChallengeScreen {
    static constexpr std::string_view NAME = "CloseChallengeScreen";
    static constexpr bool SENDS_CUSTOM = true;

    std::string duration;
    std::string entry_point;
    std::string exit_point;
    std::string nb_locked_challenges;

    // The last table built with RACING_TELEMETRY_KEY, which is undefined right after this struct.
    // A further event has to be placed above that line, or its rows do not compile.
    static constexpr auto Keys() {
        return std::to_array<TelemetryKey<CloseChallengeScreen>>({
            RACING_TELEMETRY_KEY(CloseChallengeScreen, duration),
            RACING_TELEMETRY_KEY(CloseChallengeScreen, entry_point),
            RACING_TELEMETRY_KEY(CloseChallengeScreen, exit_point),
            RACING_TELEMETRY_KEY(CloseChallengeScreen, nb_locked_challenges),
        });
    }
};

#undef RACING_TELEMETRY_KEY

}  // namespace TelemetryEvents

}  // namespace Tamsel::Racing
