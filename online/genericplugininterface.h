#ifndef TESSARINE_GENERICPLUGININTERFACE_H
#define TESSARINE_GENERICPLUGININTERFACE_H

#include <QtPlugin>

class QWidget;

// What a plug-in offers the program: a widget for the status bar, or null.
class GenericPluginInterface
{
public:
    virtual ~GenericPluginInterface() = default;
    virtual QWidget *statusBarWidget() = 0;
};

#define GenericPluginInterface_iid "org.orvane.Tessarine.Generic"
Q_DECLARE_INTERFACE(GenericPluginInterface, GenericPluginInterface_iid)

#endif
