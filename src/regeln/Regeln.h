// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's rules: every handler of the window as a plain call over the
// state z. A rule draws what it must on Form's canvas and answers, as a
// TAuftrag, what the front end has to do besides (present, show the message,
// switch the timer, a control or the cursor). Positions are canvas pixels of
// the field; they may lie outside it while the left button holds the pointer.
// No rule runs inside another; the front end calls them one at a time.

#include "picture/TZeichenFlaeche.h"
#include "regeln/TAuftrag.h"
#include "regeln/TZustand.h"

#include <cstdint>

namespace ifeld {

// Initialisation: Ursprung (0, 0), a new table of free entries, the timer on,
// Alfa 0, Lambda 100, the grid on. Leaves the controls, the mouse state and
// the picture as they are.
TAuftrag FormActivate(TZustand& z);
// The window became active: initialises at the first time, nothing after.
TAuftrag Aktivierung(TZustand& z);

// The animation step: Alfa + 1 and a visible pass.
TAuftrag TimerAlfaZaehlerTimer(TZustand& z, TZeichenFlaeche& Form);

// The mouse on the field. Before the first initialisation they do nothing.
TAuftrag FormMouseDown(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, std::int32_t X,
                       std::int32_t Y);
TAuftrag FormMouseMove(TZustand& z, TZeichenFlaeche& Form, std::int32_t X, std::int32_t Y);
TAuftrag FormMouseUp(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, std::int32_t X,
                     std::int32_t Y);

// The menu commands.
TAuftrag MenuNeuClick(TZustand& z, TZeichenFlaeche& Form);
TAuftrag MenuAnhaltenClick(TZustand& z, TZeichenFlaeche& Form);
TAuftrag WeiterClick(TZustand& z, TZeichenFlaeche& Form);
TAuftrag MenGitEinClick(TZustand& z);
TAuftrag MenGitAusClick(TZustand& z);
TAuftrag MenuInfoClick(TZustand& z, TZeichenFlaeche& Form);
TAuftrag MenAufhoerenClick(TZustand& z);

// A click (left press and release) on the help memo: hides it.
TAuftrag MemoInfoClick(TZustand& z, TZeichenFlaeche& Form);

// A notification of the wavelength scroll bar, whatever the scroll action
// (a step, a page, the thumb, an end, the action's end): Lambda := ScrollPos,
// the bar's position after it, held within the bar's range 100..1000.
TAuftrag ScrBarLambdaScroll(TZustand& z, TZeichenFlaeche& Form, std::int32_t ScrollPos);

// Where the scroll bar and the memo lie on the canvas, whenever the layout
// changes.
void SteuerelementeAnordnen(TZustand& z, TZeichenFlaeche& Form, TRect ScrBarLambda, TRect MemoInfo);

} // namespace ifeld
