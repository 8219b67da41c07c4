#pragma once
// The game controller: the state of a game that is not a property of a square, and the
// turn cycle. It keeps no board: every question about the board goes to the cells, fetched
// through the main window by name and index each time.

#include <array>
#include <memory>
#include <string>

#include "framework/object.h"

class Picture;

class reversi : public Object {
 public:
  bool p_SenkouCheck = false;
  bool p_ActionCheck = false;
  Integer p_BoardNo = 0;
  Integer p_TurnCount = 0;
  bool p_StartCheck = false;
  Integer p_TurnSkip = 0;
  Integer p_JibunPiece = 0;
  std::string p_JibunName;
  std::string p_aiteName;
  std::array<std::shared_ptr<Picture>, 100> p_PiecePic{};
  Integer p_PlayerColor = 0;

  std::string_view className() const override { return "reversi"; }

  void MP_BoardSet();
  void MP_8x8set();
  void MP_TurnEnd();
  void MP_AllInitialize();
  void MP_BackSet();
  void MP_Print(std::string_view s);
  void MP_Start();
  bool MP_ReverseCheck(bool all);
  void MP_TurnMassage();
  void MP_NextTurn();
  bool MP_GameEndCheck();
  Integer MP_ColorCount(Integer color);
  void MP_GameEndMassage();
  Integer MP_KifuHenkan(std::string_view s);
  void MP_GameInfo();
  std::string MP_KifuNoHenkan(Integer i);
};
