/*
 * Brings device state into the interface: the network is polled every frame and drives the note
 * and the status colour, while the time zone is read at each enabling. A separate component
 * silences the log.
 */
#include "shell/launch/device_screens.h"

#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

COMPONENT(apk_aab, Component) {}

void apk_aab::onEnable() { logging::setEnabled(false); }

COMPONENT(Net_Check, Component) { FIELDS(Pannal, Net, Ui, Active); }

void Net_Check::onEnable() {
    if (Net) Ui = Net->get<ui::Image>();
}

void Net_Check::onFrame() {
    Active = device::reachable();
    if (Ui) Ui->color = Active ? colors::kGreen : colors::kRed;
    setShown(Pannal, !Active);
}

COMPONENT(Time_Zone_Info, Component) { FIELDS(_Text, _TimeZone); }

void Time_Zone_Info::onEnable() {
    _TimeZone = device::timeZoneName();
    _Text->setText("Time Zone Info \n\n" + _TimeZone);
}
