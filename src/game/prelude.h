#pragma once

// What every header of the game begins with: the value types, and the names of the classes that refer to one another.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/rectangle.h"

namespace vomel {
class Canvas;
class FormBase;
class Graphics;
class IApplication;
class Image;
class InputStream;
class Offscreen;
class OutputStream;
class ResourceManager;
class Seb;
class TextFormat;
class TextLayout;
template <typename Int, typename Long, typename Text>
struct BasicProperty;
using Property = BasicProperty<int, int64_t, String>;
}  // namespace vomel

namespace orvanta {

// The game is written in the framework's vocabulary.
using namespace vomel;

/// A yes or no of the tables and the saves, where 0 is yes. Give each one an accessor that says what is true.
using Flag = int8_t;
constexpr Flag YES = 0;
constexpr Flag NO = 1;
constexpr Flag ToFlag(bool yes) { return yes ? YES : NO; }

/// An array that a table or a save may leave absent, which is not the same as empty.
template <typename T>
using OptionalArray = std::optional<Vector<T>>;

/// For a field that knows no absent state, where an absent array means an empty one.
template <typename T>
Vector<T> OrEmpty(OptionalArray<T> ary) {
  return ary ? std::move(*ary) : Vector<T>();
}

namespace data {
class Area;
class Character;
class ChipModel;
class Client;
class Consumables;
class Course;
class Enemy;
class Equip;
class FixEvent;
class Group;
class Harvest;
class Install;
class Island;
class Lineup;
class Motion;
class News;
class Rebuild;
class Research;
class SearchEvent;
class Skill;
class SkillEffect;
class SkillGroup;
class Stage;
class Survival;
class Talk;
class Trophy;
class VehicleModel;
class WorldChipModel;
}  // namespace data

class AppData;
class BattleCommand;
class BattleForm;
class BillingForm;
class BootForm;
class Building;
class DelayEvent;
class Fighter;
class FormManager;
class GameForm;
class GamePad;
class GameView;
class Human;
class Map;
class MapChip;
class Player;
class SearchCourse;
class StringArrayStream;
class SubForm;
class TitleForm;
class Vehicle;
class WorldChip;
class WorldMap;

using SubFormPtr = std::shared_ptr<SubForm>;
using HumanPtr = std::shared_ptr<Human>;
using MapPtr = std::shared_ptr<Map>;
/// A creature that someone owns, as opposed to its species' row in the table.
using EnemyPtr = std::shared_ptr<data::Enemy>;

}  // namespace orvanta
