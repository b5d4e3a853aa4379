<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/app/aboutdialog.cpp" line="+19" />
        <source>About Torvane</source>
        <translation>À propos de Torvane</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane logo</source>
        <translation>Logo de Torvane</translation>
    </message>
    <message>
        <location line="+7" />
        <source>A comprehensive, customizable, easy to use,  auto maintenance software system. Helps you maintain your vehicle so that you can keep it running (almost) forever.</source>
        <translation>Un logiciel d'entretien automobile complet, personnalisable et simple d'emploi. Il vous aide à entretenir votre véhicule pour le faire durer (presque) éternellement.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Warning: Not responsible for suitability of this program for its intended application ...</source>
        <translation>Avertissement&#xa0;: aucune garantie n'est donnée quant à l'adéquation de ce programme à l'usage prévu ...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+11" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The language changes when Torvane starts again.</source>
        <translation>La langue change au prochain démarrage de Torvane.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/core/platform/autostart.cpp" line="+109" />
        <source>it is hidden (Hidden=true)</source>
        <translation>il est masqué (Hidden=true)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it is switched off (X-GNOME-Autostart-enabled=false)</source>
        <translation>il est désactivé (X-GNOME-Autostart-enabled=false)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>it runs only on other desktops (OnlyShowIn=%1)</source>
        <translation>il ne s'exécute que sur d'autres bureaux (OnlyShowIn=%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it does not run on this desktop (NotShowIn=%1)</source>
        <translation>il ne s'exécute pas sur ce bureau (NotShowIn=%1)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>its program %1 is not installed (TryExec)</source>
        <translation>son programme %1 n'est pas installé (TryExec)</translation>
    </message>
    <message>
        <location line="+34" />
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+42" />
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be removed</source>
        <translation>impossible à supprimer</translation>
    </message>
    <message>
        <location line="+26" />
        <source>the desktop would not run it: %1</source>
        <translation>le bureau ne le lancerait pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/core/backup/backupdir.cpp" line="+38" />
        <source>cannot make a fresh folder</source>
        <translation>impossible de créer un nouveau dossier</translation>
    </message>
    <message>
        <location line="+12" />
        <source>not a readable folder</source>
        <translation>n'est pas un dossier lisible</translation>
    </message>
    <message>
        <location line="+194" />
        <source>The previous backup in %1 is unchanged.</source>
        <translation>La sauvegarde précédente dans %1 est inchangée.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>cannot be given the backup folder's permissions</source>
        <translation>ne peut pas recevoir les droits d'accès du dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be copied</source>
        <translation>ne peut pas être copié</translation>
    </message>
    <message>
        <location line="+91" />
        <source>(Must have a FULL path name, e.g. /media/usb/TVNBACKUP)</source>
        <translation>(Le chemin doit être COMPLET, par ex. /media/usb/TVNBACKUP)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error: Backup directory must be a complete path (for example: /media/usb/TVNBACKUP)</source>
        <translation>Erreur&#xa0;: le dossier de sauvegarde doit être un chemin complet (par exemple&#xa0;: /media/usb/TVNBACKUP)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>is not the data folder in use; a backup copies only from there</source>
        <translation>n'est pas le dossier de données utilisé&#xa0;; une sauvegarde ne copie que depuis celui-ci</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the vehicle registry is missing or not an ordinary file; nothing was backed up</source>
        <translation>le registre des véhicules est absent ou n'est pas un fichier ordinaire&#xa0;; rien n'a été sauvegardé</translation>
    </message>
    <message>
        <location line="+28" />
        <source>A backup to %1 was stopped after it had been written whole; it has now been put in place.</source>
        <translation>Une sauvegarde vers %1 a été interrompue après avoir été écrite en entier&#x202f;; elle est maintenant mise en place.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A backup to %1 was stopped before it was complete; the unfinished copy was removed and the previous backup there is unchanged.</source>
        <translation>Une sauvegarde vers %1 a été interrompue avant d'être complète&#x202f;; la copie inachevée a été supprimée et la sauvegarde précédente y est inchangée.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>A backup to %1 was stopped part way, and could not be finished now: %2</source>
        <translation>Une sauvegarde vers %1 a été interrompue en cours de route et n'a pas pu être terminée maintenant&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+90" />
        <source>%1: the backup directory is the data folder %2 or lies inside it (links followed); a backup must be kept elsewhere.</source>
        <translation>%1&#xa0;: le dossier de sauvegarde est le dossier de données %2 ou se trouve à l'intérieur (liens suivis)&#x202f;; une sauvegarde doit être conservée ailleurs.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: a restore keeps the files it replaced in this folder, and a backup there would overwrite them; a backup must be kept elsewhere.</source>
        <translation>%1&#xa0;: une restauration conserve dans ce dossier les fichiers qu'elle a remplacés, et une sauvegarde à cet endroit les écraserait&#x202f;; une sauvegarde doit être conservée ailleurs.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1: this is the home folder or a folder that holds it; a backup there would lie among the owner's own files. Choose a folder of its own, such as %2.</source>
        <translation>%1&#xa0;: il s'agit du dossier personnel ou d'un dossier qui le contient&#xa0;; une sauvegarde s'y trouverait parmi vos propres fichiers. Choisissez un dossier qui lui soit propre, par exemple %2.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1: the folder holds files but no earlier backup (no %2); a backup goes into an empty folder or one that holds an earlier backup.</source>
        <translation>%1&#xa0;: le dossier contient des fichiers mais aucune sauvegarde antérieure (pas de %2)&#xa0;; une sauvegarde va dans un dossier vide ou dans un dossier qui contient une sauvegarde antérieure.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>is not the data folder in use; a restore writes only there</source>
        <translation>n'est pas le dossier de données utilisé&#x202f;; une restauration n'écrit que là</translation>
    </message>
    <message>
        <location line="+8" />
        <source>is the data folder or a rescue folder</source>
        <translation>est le dossier de données ou un dossier de fichiers sauvés</translation>
    </message>
    <message>
        <location line="+16" />
        <source>%1
The backup's vehicle registry cannot be read whole; nothing was restored.</source>
        <translation>%1
Le registre des véhicules de la sauvegarde ne peut pas être lu en entier&#xa0;; rien n'a été restauré.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>not an ordinary file (a link, a pipe or a device); nothing was restored</source>
        <translation>pas un fichier ordinaire (un lien, un tube ou un périphérique)&#x202f;; rien n'a été restauré</translation>
    </message>
    <message>
        <location line="+26" />
        <source>cannot make the folder for the replaced files</source>
        <translation>impossible de créer le dossier des fichiers remplacés</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/backup/backupdialog.cpp" line="+25" />
        <source>Error: Invalid number of days between backup.</source>
        <translation>Erreur&#xa0;: nombre de jours entre les sauvegardes non valide.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The backup FAILED. Make sure your drive and directory settings are correct.</source>
        <translation>La sauvegarde a ÉCHOUÉ. Vérifiez les réglages du support et du dossier.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: Backup directory cannot contain a double quote (").</source>
        <translation>Erreur&#xa0;: le dossier de sauvegarde ne peut pas contenir de guillemet double (").</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>It's a good idea to periodically back up the program's data files.</source>
        <translation>Il est conseillé de sauvegarder régulièrement les fichiers de données du programme.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You may accept the backup settings below, or modify them. For no backup reminder, uncheck the check box below. Make sure you save your new settings by pressing the 'Save Settings' button.</source>
        <translation>Vous pouvez accepter les réglages de sauvegarde ci-dessous ou les modifier. Pour ne plus recevoir de rappel de sauvegarde, décochez la case ci-dessous. Pensez à enregistrer vos nouveaux réglages avec le bouton 'Enregistrer les réglages'.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup Options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last backup reminder was on:</source>
        <translation>Dernier rappel de sauvegarde le&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Remind me to backup after every</source>
        <translation>Me rappeler de sauvegarder tous les</translation>
    </message>
    <message>
        <location line="+3" />
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Backup files to:</source>
        <translation>Sauvegarder les fichiers dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the folder to back up to</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup files to</source>
        <translation>Sauvegarder les fichiers dans</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Press 'Save Settings' or 'Backup Now' to save your backup settings.</source>
        <translation>Cliquez sur 'Enregistrer les réglages' ou 'Sauvegarder maintenant' pour enregistrer vos réglages de sauvegarde.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <location line="+1" />
        <source>BACKUP NOW!</source>
        <translation>SAUVEGARDER MAINTENANT&#x202f;!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Exit Backup</source>
        <translation>Quitter la sauvegarde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Days between backup reminders</source>
        <translation>Jours entre les rappels de sauvegarde</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Last backup reminder was on: %1</source>
        <translation>Dernier rappel de sauvegarde le&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Error: Backup settings could not be saved.</source>
        <translation>Erreur&#xa0;: les réglages de sauvegarde n'ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Backup Settings Saved. Would you like to backup now?</source>
        <translation>Réglages de sauvegarde enregistrés. Voulez-vous sauvegarder maintenant&#x202f;?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Please insert your backup disk into the drive. If the backup directory does not exist, it will be created.</source>
        <translation>Insérez votre support de sauvegarde. Si le dossier de sauvegarde n'existe pas, il sera créé.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Backup completed successfully</source>
        <translation>Sauvegarde terminée</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Back up to %1?

This folder is named by the backup settings stored in the data folder and has not been chosen on this computer.</source>
        <translation>Sauvegarder dans %1&#xa0;?

Ce dossier est indiqué par les réglages de sauvegarde enregistrés dans le dossier de données et n'a pas été choisi sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <location filename="../src/gui/backup/backupprompts.cpp" line="+19" />
        <source>Error: Backup info file is corrupt or unreadable. Making new file.</source>
        <translation>Erreur&#xa0;: le fichier d'informations de sauvegarde est endommagé ou illisible. Création d'un nouveau fichier.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: Restore failed. Could not copy backup files. Try manually restoring the files from the backup disk to the data folder %1.</source>
        <translation>Erreur&#xa0;: échec de la restauration. Impossible de copier les fichiers de sauvegarde. Essayez de restaurer manuellement les fichiers du support de sauvegarde vers le dossier de données %1.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error: Backup info file is corrupt or unreadable. It is left as it is: %1</source>
        <translation>Erreur&#xa0;: le fichier d'informations de sauvegarde est endommagé ou illisible. Il est laissé tel quel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Error: The date of this backup reminder could not be saved in the backup info file, which is kept as it was: %1</source>
        <translation>Erreur&#xa0;: la date de ce rappel de sauvegarde n'a pas pu être enregistrée dans le fichier d'informations de sauvegarde, qui reste inchangé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>There is currently no Backup profile stored. Go into Backup, select a backup option &amp; directory, and press OK.</source>
        <translation>Aucun profil de sauvegarde n'est enregistré. Ouvrez Sauvegarde, choisissez une option et un dossier de sauvegarde, puis cliquez sur OK.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Please make sure your restore disk is in the drive. If the backup fails, check your backup settings. Files are restored to the backup directory.</source>
        <translation>Vérifiez que votre support de restauration est branché. Si la restauration échoue, vérifiez vos réglages de sauvegarde. Les fichiers sont restaurés depuis le dossier de sauvegarde.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Error: Restore failed. Could not access restore disk.</source>
        <translation>Erreur&#xa0;: échec de la restauration. Impossible d'accéder au support de restauration.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>an unknown date</source>
        <translation>une date inconnue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore the backup of %1 from %2?

The data files it replaces are kept, as they are now, in a folder beside the data folder.</source>
        <translation>Restaurer la sauvegarde (%1) depuis %2&#x202f;?

Les fichiers de données qu'elle remplace sont conservés, dans leur état actuel, dans un dossier à côté du dossier de données.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Restore completed successfully

The data files it replaced are kept, as they were before, in:
%1</source>
        <translation>Restauration terminée

Les fichiers de données qu'elle a remplacés sont conservés, dans leur état antérieur, dans&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore completed successfully</source>
        <translation>Restauration terminée</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <location filename="../src/core/status/calendar.cpp" line="+31" />
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1: %2 (due at %3, reached)</source>
        <translation>%1&#xa0;: %2 (à faire à %3, atteint)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2 (estimated from %3)</source>
        <translation>%1&#xa0;: %2 (estimé d'après %3)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Due at %1.</source>
        <translation>À faire à %1.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Due by date on %1.</source>
        <translation>À faire selon la date le %1.</translation>
    </message>
</context>
<context>
    <name>CalendarCommand</name>
    <message>
        <location filename="../src/cli/calendarcommand.cpp" line="+22" />
        <location line="+49" />
        <source>the file could not be written: %1</source>
        <translation>le fichier n'a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-29" />
        <source>no vehicle "%1"; the vehicles are:</source>
        <translation>aucun véhicule «&#xa0;%1&#xa0;»&#xa0;; les véhicules sont&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1" names more than one vehicle; give its year too:</source>
        <translation>«&#xa0;%1&#xa0;» désigne plusieurs véhicules&#xa0;; indiquez aussi son année&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../src/core/store/catalogue.cpp" line="+13" />
        <source>Change oil and replace filter</source>
        <translation>Vidanger l'huile moteur et remplacer le filtre à huile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace timing belt</source>
        <translation>Remplacer la courroie de distribution</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace air cleaner element and/or breather filter</source>
        <translation>Remplacer le filtre à air et/ou le filtre de reniflard</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace spark plugs / check timing (tune-up)</source>
        <translation>Remplacer les bougies / contrôler l'allumage (réglage moteur)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace fuel filter/inspect fuel system</source>
        <translation>Remplacer le filtre à carburant / contrôler le circuit de carburant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own maintenance item</source>
        <translation>Ajoutez votre propre opération d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace front and rear brakes; inspect all brake components</source>
        <translation>Contrôler ou remplacer les freins avant et arrière&#x202f;; contrôler tous les organes de freinage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect steering system and suspension components for wear</source>
        <translation>Contrôler l'usure de la direction et des éléments de suspension</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect entire exhaust system for leaks</source>
        <translation>Contrôler l'étanchéité de toute la ligne d'échappement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect and test air conditioning system</source>
        <translation>Contrôler et tester la climatisation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own maintenance item here</source>
        <translation>Ajoutez ici votre propre opération d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check operation of all lights and horn</source>
        <translation>Contrôler le fonctionnement de l'éclairage et de l'avertisseur sonore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace windshield wiper blades</source>
        <translation>Remplacer les balais d'essuie-glace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rotate tires and check air pressure</source>
        <translation>Permuter les pneus et contrôler la pression</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wax/polish exterior, clean interior</source>
        <translation>Lustrer la carrosserie, nettoyer l'habitacle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check wiper/washer fluid level</source>
        <translation>Contrôler le niveau de lave-glace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check power steering fluid level</source>
        <translation>Contrôler le niveau de liquide de direction assistée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check oil level</source>
        <translation>Contrôler le niveau d'huile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check antifreeze/coolant level</source>
        <translation>Contrôler le niveau de liquide de refroidissement/antigel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check transmission/differential fluid level</source>
        <translation>Contrôler le niveau d'huile de boîte/de pont</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check brake/clutch fluid level</source>
        <translation>Contrôler le niveau de liquide de frein/d'embrayage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own check here</source>
        <translation>Ajoutez ici votre propre contrôle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace spark plug wires</source>
        <translation>Contrôler ou remplacer les câbles de bougies</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace distributor cap and rotor</source>
        <translation>Contrôler ou remplacer la tête et le rotor d'allumeur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect emission system; replace PCV valve if necessary</source>
        <translation>Contrôler le système antipollution&#x202f;; remplacer la soupape PCV si nécessaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace oxygen sensor</source>
        <translation>Remplacer la sonde lambda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace transmission fluid and filter</source>
        <translation>Vidanger l'huile de boîte et remplacer le filtre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace thermostat</source>
        <translation>Remplacer le thermostat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clean and repack front and/or rear wheel bearings</source>
        <translation>Nettoyer et regraisser les roulements de roue avant et/ou arrière</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check/replace drivebelts and hoses</source>
        <translation>Contrôler/remplacer les courroies d'accessoires et les durites</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flush engine cooling system</source>
        <translation>Purger et rincer le circuit de refroidissement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check C/V boots, steering boots, and all rubber suspension seals</source>
        <translation>Contrôler les soufflets de cardan, les soufflets de direction et tous les caoutchoucs de suspension</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flush brake fluid</source>
        <translation>Remplacer le liquide de frein</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <location filename="../src/core/app/selection.cpp" line="+142" />
        <source>the deletion of %1</source>
        <translation>la suppression de %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The deletion</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location filename="../src/core/backup/backupdir.cpp" line="+15" />
        <source>the restore of the backup of %1</source>
        <translation>la restauration de la sauvegarde (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <location filename="../src/core/fuel/fuelupchange.cpp" line="+23" />
        <source>the fuel-up of %1</source>
        <translation>le plein de %1</translation>
    </message>
    <message>
        <location filename="../src/core/setup/profile.cpp" line="+208" />
        <source>the registration of %1</source>
        <translation>l'enregistrement de %1</translation>
    </message>
    <message>
        <location filename="../src/core/setup/unitchange.cpp" line="+345" />
        <source>the change of %1 to %2</source>
        <translation>le passage de %1 à %2</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The change of units</source>
        <translation>Changement d'unités</translation>
    </message>
    <message>
        <location filename="../src/core/status/servicechange.cpp" line="+18" />
        <source>the service of %1</source>
        <translation>l'entretien de %1</translation>
    </message>
    <message>
        <location line="+27" />
        <source>the mileage update of %1</source>
        <translation>la mise à jour du kilométrage de %1</translation>
    </message>
    <message>
        <location filename="../src/core/store/changes.cpp" line="+139" />
        <source>a folder stands where Torvane writes a work file; please remove it</source>
        <translation>un dossier se trouve là où Torvane écrit un fichier de travail&#xa0;; veuillez le supprimer</translation>
    </message>
    <message>
        <location line="+33" />
        <source>nothing could be written</source>
        <translation>rien n'a pu être écrit</translation>
    </message>
    <message>
        <location line="+96" />
        <source>not a journal of a change</source>
        <translation>pas un journal de modification</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1: unknown kind of change</source>
        <translation>%1&#xa0;: type de modification inconnu</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1: the entry does not say what the file held</source>
        <translation>%1&#xa0;: l'entrée n'indique pas ce que contenait le fichier</translation>
    </message>
    <message>
        <location line="+33" />
        <source>the file is not as the change left it</source>
        <translation>le fichier n'est pas dans l'état où la modification l'a laissé</translation>
    </message>
    <message>
        <location line="+12" />
        <source>not a file Torvane wrote; it is not put in the place of %1</source>
        <translation>pas un fichier écrit par Torvane&#xa0;; il n'est pas mis à la place de %1</translation>
    </message>
    <message>
        <location line="+131" />
        <source>not a file of the data folder</source>
        <translation>pas un fichier du dossier de données</translation>
    </message>
    <message>
        <location line="+43" />
        <source>an earlier change is unfinished</source>
        <translation>une modification précédente est inachevée</translation>
    </message>
    <message>
        <location line="+65" />
        <source>The change is stored, but its journal could not be removed: %1</source>
        <translation>La modification est enregistrée, mais son journal n'a pas pu être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+37" />
        <source>; it could not be set aside: %1</source>
        <translation>; elle n'a pas pu être mise de côté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+42" />
        <location line="+41" />
        <source>a change of the data files</source>
        <translation>une modification des fichiers de données</translation>
    </message>
    <message>
        <location line="-39" />
        <source>%1 is unfinished (%2); the Torvane window finishes or undoes it when it starts next. Until then this reports the files as they stand.</source>
        <translation>%1&#xa0;: opération inachevée (%2)&#x202f;; la fenêtre de Torvane la termine ou l'annule à son prochain démarrage. D'ici là, les fichiers sont indiqués tels qu'ils sont.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error. %1 could not be stored: %2</source>
        <translation>Erreur. %1 – l'enregistrement a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
These files could not be put back yet: %1. Torvane puts them back when it starts next; please end Torvane and start it again once the data folder can be written.</source>
        <translation>
Ces fichiers n'ont pas encore pu être remis en place&#xa0;: %1. Torvane les remet en place à son prochain démarrage&#x202f;; quittez Torvane et relancez-le dès que le dossier de données est accessible en écriture.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>
Nothing was changed.</source>
        <translation>
Rien n'a été modifié.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The data folder holds a record of an unfinished change that Torvane cannot trust: %1
No file was changed because of it.</source>
        <translation>Le dossier de données contient la trace d'une modification inachevée à laquelle Torvane ne peut pas se fier&#xa0;: %1
Aucun fichier n'a été modifié à cause d'elle.</translation>
    </message>
    <message>
        <location line="+6" />
        <source> The record has been moved to %1; it may come from another copy of the data folder. Please check your latest entries, then delete that file.</source>
        <translation> L'enregistrement a été déplacé vers %1&#x202f;; il vient peut-être d'une autre copie du dossier de données. Vérifiez vos dernières saisies, puis supprimez ce fichier.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Torvane was stopped during %1, and the change could not be completed now: %2
Torvane tries again at its next start; until then the files named in %3 may not agree with each other.</source>
        <translation>Torvane a été arrêté pendant %1, et la modification n'a pas pu être achevée maintenant&#xa0;: %2
Torvane réessaiera à son prochain démarrage&#x202f;; d'ici là, les fichiers cités dans %3 peuvent ne pas concorder entre eux.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Torvane was stopped during %1. The change has now been completed.</source>
        <translation>Torvane a été arrêté pendant %1. La modification est maintenant achevée.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane was stopped during %1. The change has been undone: the files are as they were before it.</source>
        <translation>Torvane a été arrêté pendant %1. La modification a été annulée&#xa0;: les fichiers sont revenus à leur état antérieur.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="+1416" />
        <source>the import into the %1 of %2</source>
        <translation>l'importation dans le %1 de %2</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importundo.cpp" line="+257" />
        <source>taking back the import into the %1</source>
        <translation>l'annulation de l'importation dans le %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Taking back the import</source>
        <translation>Annulation de l'importation</translation>
    </message>
    <message>
        <location filename="../src/core/status/vehicle.cpp" line="+179" />
        <source>the maintenance log entry of %1</source>
        <translation>l'entrée du carnet d'entretien de %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the deletion from the fuel log of %1</source>
        <translation>la suppression de %1 du journal des pleins</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the deletion from the maintenance log of %1</source>
        <translation>la suppression de %1 du carnet d'entretien</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="+44" />
        <source>With --due: print JSON.</source>
        <translation>Avec --due&#xa0;: affiche du JSON.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <location line="-3" />
        <source>With --export or --calendar: the vehicle, by its description or its year and description.</source>
        <translation>Avec --export ou --calendar&#xa0;: le véhicule, désigné par sa description ou par son année et sa description.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>With --export or --calendar: write to FILE instead of standard output. A file is replaced whole or not at all; a pipe or a device is written into. A file in the data folder is refused.</source>
        <translation>Avec --export ou --calendar&#xa0;: écrit dans FICHIER au lieu de la sortie standard. Un fichier est remplacé entièrement ou pas du tout&#xa0;; un tube ou un périphérique est écrit directement. Un fichier du dossier de données est refusé.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+17" />
        <source>no data folder %1; start Torvane once to make one</source>
        <translation>aucun dossier de données %1&#x202f;; lancez Torvane une fois pour le créer</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Print what is overdue, due or due soon on every vehicle and exit: status 0 when nothing is due, 1 when something is, 2 when the data cannot be read, 3 when the output cannot be written.</source>
        <translation>Affiche ce qui est en retard, à faire ou bientôt à faire sur chaque véhicule, puis quitte&#xa0;: code 0 si rien n'est à faire, 1 si quelque chose l'est, 2 si les données sont illisibles, 3 si la sortie ne peut pas être écrite.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show a desktop notification when the due and overdue items have changed since the last one.</source>
        <translation>Affiche une notification de bureau lorsque les opérations à faire et en retard ont changé depuis la dernière.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Write a vehicle's fuel log, maintenance log or schedule as CSV and exit: status 0 when written, 2 when the data cannot be read or the vehicle or table is unknown, 3 when the output cannot be written.</source>
        <translation>Écrit le journal des pleins, le carnet d'entretien ou le programme d'entretien d'un véhicule en CSV, puis quitte&#xa0;: code 0 si écrit, 2 si les données sont illisibles ou si le véhicule ou la table est inconnu, 3 si la sortie ne peut pas être écrite.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--export needs --vehicle NAME</source>
        <translation>--export nécessite --vehicle NOM</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Write the due dates of every vehicle, or of the one --vehicle names, as an iCalendar file for your calendar and exit: status 0 when written, 2 when a vehicle cannot be read or is unknown, 3 when the output cannot be written.</source>
        <translation>Écrit les échéances de chaque véhicule, ou de celui que nomme --vehicle, dans un fichier iCalendar pour votre agenda et quitte&#xa0;: état 0 une fois écrit, 2 si un véhicule est illisible ou inconnu, 3 si la sortie ne peut pas être écrite.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Choose the language Torvane speaks from its next start: en (English), de (German), fr (French), or system (the desktop's language).</source>
        <translation>Choisit la langue de Torvane à partir de son prochain démarrage&#xa0;: en (anglais), de (allemand), fr (français) ou system (la langue du bureau).</translation>
    </message>
    <message>
        <location line="+9" />
        <source>unknown language "%1"; choose en, de, fr or system</source>
        <translation>langue «&#xa0;%1&#xa0;» inconnue&#x202f;; choisissez en, de, fr ou system</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane speaks the desktop's language from its next start.</source>
        <translation>Torvane utilisera la langue du bureau à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane speaks %1 from its next start.</source>
        <translation>Langue de Torvane à partir de son prochain démarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Try 'torvane --help'.</source>
        <translation>Essayez 'torvane --help'.</translation>
    </message>
    <message>
        <location line="+11" />
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Torvane keeps your vehicles maintained. Without options it opens its window.
Its data are the files of the data folder TVNDATA. The installed torvane
command keeps it in $XDG_DATA_HOME/Torvane (by default ~/.local/share/Torvane);
a program started from its build folder reads TVNDATA below the folder it is
started in. This one reads
  %1
Paths given here are taken from the folder you are in.</source>
        <translation>Torvane assure le suivi de l'entretien de vos véhicules. Sans option, il ouvre sa fenêtre.
Ses données sont les fichiers du dossier de données TVNDATA. La commande torvane
installée le place dans $XDG_DATA_HOME/Torvane (par défaut ~/.local/share/Torvane)&#x202f;;
un programme lancé depuis son dossier de compilation lit TVNDATA sous le dossier
depuis lequel il est lancé. Celui-ci lit
  %1
Les chemins donnés ici partent du dossier où vous vous trouvez.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Displays help on the command-line options.</source>
        <translation>Affiche l'aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>unexpected argument '%1'</source>
        <translation>argument inattendu '%1'</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--%1 and --%2 cannot be used together</source>
        <translation>--%1 et --%2 ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--%1 works only with %2</source>
        <translation>--%1 ne fonctionne qu'avec %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>no mode given</source>
        <translation>aucun mode indiqué</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the output could not be written: %1</source>
        <translation>la sortie n'a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>write error</source>
        <translation>erreur d'écriture</translation>
    </message>
</context>
<context>
    <name>Costs</name>
    <message>
        <location filename="../src/core/status/costs.cpp" line="+305" />
        <source>No prices recorded</source>
        <translation>Aucun prix enregistré</translation>
    </message>
    <message>
        <location line="+5" />
        <source>No costs recorded</source>
        <translation>Aucun coût enregistré</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1. The price of a fill-up and the cost of a maintenance entry are counted here once they are entered.</source>
        <translation>%1. Le prix d'un plein et le coût d'une entrée du carnet d'entretien sont comptés ici dès qu'ils sont saisis.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Leaves out 1 fill-up without a price.</source>
        <translation>1 plein sans prix n'est pas compté.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Leaves out %n fill-ups without a price.</source>
        <translation>
            <numerusform>%n plein sans prix n'est pas compté.</numerusform>
            <numerusform>%n pleins sans prix ne sont pas comptés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel per mile</source>
        <translation>Carburant par mile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel per 100 km</source>
        <translation>Carburant aux 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance per mile</source>
        <translation>Entretien par mile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance per 100 km</source>
        <translation>Entretien aux 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total per mile</source>
        <translation>Total par mile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total per 100 km</source>
        <translation>Total aux 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price per gallon</source>
        <translation>Prix au gallon</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price per imperial gallon</source>
        <translation>Prix au gallon impérial</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>Price per litre</source>
        <translation>Prix au litre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fill-ups without price</source>
        <translation>Pleins sans prix</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All time</source>
        <translation>Toute la période</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Not all priced</source>
        <translation>Prix incomplets</translation>
    </message>
</context>
<context>
    <name>CostsView</name>
    <message>
        <location filename="../src/gui/status/costsview.cpp" line="+45" />
        <source>Money spent each month from %1 to %2; the most, %3, in %4.</source>
        <translation>Dépenses de chaque mois de %1 à %2&#x202f;; le maximum, %3, en %4.</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+10" />
        <location line="+13" />
        <source>Vehicle Costs</source>
        <translation>Dépenses du véhicule</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cost per month chart</source>
        <translation>Graphique du coût par mois</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chart of the money spent each month needs a fill-up with a price or a maintenance entry with a cost.</source>
        <translation>Le graphique des dépenses mensuelles nécessite un plein avec un prix ou une entrée d'entretien avec un coût.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Vehicle Costs</source>
        <translation>Imprimer les dépenses du véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Screen</source>
        <translation>Retour à l'écran principal</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Fatal Error: Unable to read the logs of this vehicle. You may need to restore from backup.
%1</source>
        <translation>Erreur fatale&#xa0;: impossible de lire les carnets de ce véhicule. Vous devrez peut-être restaurer une sauvegarde.
%1</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Cost per Month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Torvane -- Vehicle Costs -- %1</source>
        <translation>Torvane -- Dépenses du véhicule -- %1</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1)</source>
        <translation>Coût (%1)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Make sure printer is ready to print, then press OK</source>
        <translation>Vérifiez que l'imprimante est prête, puis cliquez sur OK</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Torvane -- Vehicle Costs: %1</source>
        <translation>Torvane -- Dépenses du véhicule&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Fatal Error: Printer is not ready or not available.</source>
        <translation>Erreur fatale&#xa0;: l'imprimante n'est pas prête ou pas disponible.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/store/datafiles.cpp" line="+115" />
        <source>The data folder %1 holds files that a sync service seems to have left beside the real ones when two computers changed the same file:

%2

Torvane does not read them, so entries made on the other computer may be missing here. Please compare them with the real files, copy over what you want to keep, then delete or move them.</source>
        <translation>Le dossier de données %1 contient des fichiers qu'un service de synchronisation semble avoir laissés à côté des vrais lorsque deux ordinateurs ont modifié le même fichier&#xa0;:

%2

Torvane ne les lit pas&#x202f;; des entrées faites sur l'autre ordinateur peuvent donc manquer ici. Comparez-les avec les vrais fichiers, recopiez ce que vous voulez garder, puis supprimez-les ou déplacez-les.</translation>
    </message>
    <message>
        <location line="+44" />
        <source>the file is a link to %1; Torvane does not write data files through links</source>
        <translation>le fichier est un lien vers %1&#x202f;; Torvane n'écrit pas de fichiers de données à travers des liens</translation>
    </message>
    <message>
        <location line="+6" />
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the file is a link to %1; Torvane does not read data files through links</source>
        <translation>le fichier est un lien vers %1&#x202f;; Torvane ne lit pas de fichiers de données à travers des liens</translation>
    </message>
    <message>
        <location line="+17" />
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe, not a file; it is not read</source>
        <translation>un tube, pas un fichier&#x202f;; il n'est pas lu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a device or other special file, not a regular file; it is not read</source>
        <translation>un périphérique ou autre fichier spécial, pas un fichier ordinaire&#x202f;; il n'est pas lu</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the file is larger (%1 bytes) than any Torvane file can be (%2 bytes)</source>
        <translation>le fichier est plus gros (%1 octets) que ne peut l'être un fichier de Torvane (%2 octets)</translation>
    </message>
    <message>
        <location line="+20" />
        <source>the file grew past %1 bytes while it was read</source>
        <translation>le fichier a dépassé %1 octets pendant sa lecture</translation>
    </message>
    <message>
        <location line="+122" />
        <source>%1: %2</source>
        <comment>a file, then what is wrong with it</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16" />
        <source>more than %1 %2</source>
        <translation>plus de %1 %2</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../src/core/platform/dates.cpp" line="+115" />
        <source>mm-dd-yy</source>
        <extracomment>The typed form of a date, month first, as captions and messages name it. Its three letters (month, day, year) also spell the form the date boxes show, such as "mm/dd/yyyy".</extracomment>
        <translation>mm-jj-aa</translation>
    </message>
</context>
<context>
    <name>DueLists</name>
    <message numerus="yes">
        <location filename="../src/core/status/duelists.cpp" line="+189" />
        <source>%n service item(s) are OVERDUE!</source>
        <translation>
            <numerusform>%n opération d'entretien en retard&#x202f;!</numerusform>
            <numerusform>%n opérations d'entretien en retard&#x202f;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n service item(s) are DUE!</source>
        <translation>
            <numerusform>%n opération d'entretien à faire&#x202f;!</numerusform>
            <numerusform>%n opérations d'entretien à faire&#x202f;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n service item(s) are due soon</source>
        <translation>
            <numerusform>%n opération d'entretien bientôt à faire</numerusform>
            <numerusform>%n opérations d'entretien bientôt à faire</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>No service items are due</source>
        <translation>Aucune opération d'entretien à faire</translation>
    </message>
</context>
<context>
    <name>DueReport</name>
    <message>
        <location filename="../src/cli/due.cpp" line="+30" />
        <source>at %1 miles</source>
        <translation>à %1 miles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>at %1 km</source>
        <translation>à %1 km</translation>
    </message>
    <message>
        <location line="+6" />
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>1 vehicle: %1 overdue, %2 due, %3 due soon</source>
        <translation>1 véhicule&#xa0;: %1 en retard, %2 à faire, %3 bientôt à faire</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n vehicles: %1 overdue, %2 due, %3 due soon</source>
        <translation>
            <numerusform>%n véhicule&#xa0;: %1 en retard, %2 à faire, %3 bientôt à faire</numerusform>
            <numerusform>%n véhicules&#xa0;: %1 en retard, %2 à faire, %3 bientôt à faire</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>The data folder holds files that a sync service seems to have left beside the real ones; Torvane does not read them:</source>
        <translation>Le dossier de données contient des fichiers qu'un service de synchronisation semble avoir laissés à côté des vrais&#xa0;; Torvane ne les lit pas&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/core/status/dueoverview.cpp" line="+44" />
        <source>overdue</source>
        <translation>en retard</translation>
    </message>
    <message>
        <location line="+1" />
        <source>due</source>
        <translation>à faire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>due soon</source>
        <translation>bientôt à faire</translation>
    </message>
    <message>
        <location line="+3" />
        <source>not due</source>
        <translation>pas encore à faire</translation>
    </message>
    <message>
        <location line="+32" />
        <source>a due mileage is out of range</source>
        <translation>un kilométrage d'échéance est hors limites</translation>
    </message>
    <message>
        <location line="+34" />
        <source>no data folder %1 in %2; start Torvane once to make one</source>
        <translation>aucun dossier de données %1 dans %2&#x202f;; lancez Torvane une fois pour le créer</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+21" />
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="-11" />
        <source>mileage "%1" is not a number</source>
        <translation>le kilométrage «&#xa0;%1&#xa0;» n'est pas un nombre</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <location filename="../src/core/maintlog/entryfacts.cpp" line="+58" />
        <source>The costs of this vehicle's maintenance log cannot be read, so its costs leave out maintenance. You may need to restore from backup.</source>
        <translation>Les coûts du carnet d'entretien de ce véhicule sont illisibles&#x202f;; ses dépenses ne comprennent donc pas l'entretien. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../src/core/platform/filesystem.cpp" line="+262" />
        <source>%1 is in Torvane's data folder %2, where it would replace the program's own files. Choose a file outside that folder.</source>
        <translation>%1 se trouve dans le dossier de données de Torvane %2, où il remplacerait les fichiers du programme. Choisissez un fichier en dehors de ce dossier.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/tables.cpp" line="+157" />
        <source>This vehicle keeps no fuel log.</source>
        <translation>Ce véhicule n'a pas de journal des pleins.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The fuel log could not be read: %1</source>
        <translation>Le journal des pleins n'a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Its partial fill-ups and prices could not be read: %1</source>
        <translation>Ses pleins partiels et ses prix n'ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This vehicle keeps no maintenance log.</source>
        <translation>Ce véhicule n'a pas de carnet d'entretien.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The maintenance log could not be read: %1</source>
        <translation>Le carnet d'entretien n'a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Its costs could not be read: %1</source>
        <translation>Ses dépenses n'ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The schedule could not be read: %1</source>
        <translation>Le programme d'entretien n'a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The logs could not be read: %1</source>
        <translation>Les carnets n'ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 fuel log.csv</source>
        <translation>%1 journal des pleins.csv</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 maintenance log.csv</source>
        <translation>%1 carnet d'entretien.csv</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 costs.csv</source>
        <translation>%1 dépenses.csv</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 schedule.csv</source>
        <translation>%1 programme d'entretien.csv</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../src/cli/exportcommand.cpp" line="+38" />
        <location line="+61" />
        <source>the file could not be written: %1</source>
        <translation>le fichier n'a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-55" />
        <source>unknown table "%1"; choose fuel, maintenance or schedule</source>
        <translation>table «&#xa0;%1&#xa0;» inconnue&#x202f;; choisissez fuel, maintenance ou schedule</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+28" />
        <source>the vehicle registry could not be read: %1</source>
        <translation>le registre des véhicules n'a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-22" />
        <source>a line of the vehicle registry is left out: %1</source>
        <translation>une ligne du registre des véhicules est ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>no vehicle "%1"; the vehicles are:</source>
        <translation>aucun véhicule «&#xa0;%1&#xa0;»&#x202f;; les véhicules sont&#xa0;:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" names more than one vehicle; give its year too:</source>
        <translation>«&#xa0;%1&#xa0;» désigne plusieurs véhicules&#x202f;; indiquez aussi son année&#xa0;:</translation>
    </message>
    <message>
        <location line="+16" />
        <source>the vehicle's units could not be read: %1</source>
        <translation>les unités du véhicule n'ont pas pu être lues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FactFiles</name>
    <message>
        <location filename="../src/core/store/factfiles.cpp" line="+33" />
        <source>not an amount: %1</source>
        <translation>pas un montant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>not YES or NO: %1</source>
        <translation>ni YES ni NO&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../src/core/platform/filesystem.cpp" line="-120" />
        <source>a link or a folder stands in its place; remove it</source>
        <translation>un lien ou un dossier se trouve à sa place&#x202f;; supprimez-le</translation>
    </message>
    <message>
        <location line="+54" />
        <source>the folder cannot be written</source>
        <translation>le dossier n'est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="-61" />
        <source>%1: the lock file %2 cannot be made: %3</source>
        <translation>%1&#xa0;: le fichier de verrou %2 ne peut pas être créé&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>FillFacts</name>
    <message>
        <location filename="../src/core/fuel/fillfacts.cpp" line="+109" />
        <source>The partial fill-ups and prices of this vehicle's gas log cannot be read, so its gas mileage counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Les pleins partiels et les prix du journal des pleins de ce véhicule sont illisibles&#x202f;; sa consommation compte donc chaque plein comme un plein complet et ses dépenses ne comprennent pas le carburant. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+8" />
        <source>The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its fuel economy counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Les pleins partiels et les prix du journal des pleins de ce véhicule sont illisibles&#x202f;; sa consommation compte donc chaque plein comme un plein complet et ses dépenses ne comprennent pas le carburant. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its fuel use counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Les pleins partiels et les prix du journal des pleins de ce véhicule sont illisibles&#x202f;; sa consommation compte donc chaque plein comme un plein complet et ses dépenses ne comprennent pas le carburant. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>FuelLog</name>
    <message>
        <location filename="../src/core/fuel/fuellogfile.cpp" line="+47" />
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the fuel-up of %1 at %2 holds a figure too large for any fuel-up: %3</source>
        <translation>le plein du %1 à %2 contient un chiffre trop grand pour un plein&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>FuelLogView</name>
    <message>
        <location filename="../src/gui/fuel/fuellogview.cpp" line="+45" />
        <source>Fatal Error: Unable to open gas file. You may need to restore from backup.</source>
        <translation>Erreur fatale&#xa0;: impossible d'ouvrir le fichier des pleins. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fatal Error: Unable to open fuel log file. You may need to restore from backup.</source>
        <translation>Erreur fatale&#xa0;: impossible d'ouvrir le journal des pleins. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error: The gas log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Erreur&#xa0;: le journal des pleins n'a pas été lu entièrement, aucune entrée ne peut donc être supprimée. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: The fuel log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Erreur&#xa0;: le journal des pleins n'a pas été lu entièrement, aucune entrée ne peut donc être supprimée. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+358" />
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <location line="-357" />
        <location line="+358" />
        <source>MILEAGE</source>
        <translation>KILOMÉTRAGE</translation>
    </message>
    <message>
        <location line="-357" />
        <location line="+357" />
        <source>ODOMETER</source>
        <translation>KILOMÉTRAGE</translation>
    </message>
    <message>
        <location line="-356" />
        <source>GALLONS</source>
        <translation>GALLONS</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+356" />
        <source>IMP GAL</source>
        <translation>GAL IMP</translation>
    </message>
    <message>
        <location line="-355" />
        <location line="+1" />
        <location line="+354" />
        <source>LITRES</source>
        <translation>LITRES</translation>
    </message>
    <message>
        <location line="-352" />
        <location line="+355" />
        <source>FILL</source>
        <translation>PLEIN</translation>
    </message>
    <message>
        <location line="-354" />
        <location line="+355" />
        <source>PRICE</source>
        <translation>PRIX</translation>
    </message>
    <message>
        <location line="-354" />
        <location line="+355" />
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location line="-348" />
        <source>The chart of miles per gallon needs at least two fuel-ups.</source>
        <translation>Le graphique des miles par gallon nécessite au moins deux pleins.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The chart of miles per imperial gallon needs at least two fuel-ups.</source>
        <translation>Le graphique des miles par gallon impérial nécessite au moins deux pleins.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of litres per 100 km needs at least two fuel-ups.</source>
        <translation>Le graphique des litres aux 100 km nécessite au moins deux pleins.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The chart of kilometres per litre needs at least two fuel-ups.</source>
        <translation>Le graphique des kilomètres par litre nécessite au moins deux pleins.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The chart of miles per gallon needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Le graphique des miles par gallon nécessite deux trajets mesurés d'un plein complet au plein complet suivant, sans plein oublié.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of miles per imperial gallon needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Le graphique des miles par gallon impérial nécessite deux trajets mesurés d'un plein complet au plein complet suivant, sans plein oublié.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chart of litres per 100 km needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Le graphique des litres aux 100 km nécessite deux trajets mesurés d'un plein complet au plein complet suivant, sans plein oublié.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of kilometres per litre needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Le graphique des kilomètres par litre nécessite deux trajets mesurés d'un plein complet au plein complet suivant, sans plein oublié.</translation>
    </message>
    <message numerus="yes">
        <location line="+22" />
        <source>Miles per gallon of %n fuel-ups from %1 to %2 miles</source>
        <translation>
            <numerusform>Miles par gallon de %n plein, de %1 à %2 miles</numerusform>
            <numerusform>Miles par gallon de %n pleins, de %1 à %2 miles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Miles per imperial gallon of %n fuel-ups from %1 to %2 miles</source>
        <translation>
            <numerusform>Miles par gallon impérial de %n plein, de %1 à %2 miles</numerusform>
            <numerusform>Miles par gallon impérial de %n pleins, de %1 à %2 miles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Litres per 100 km of %n fuel-ups from %1 to %2 kilometres</source>
        <translation>
            <numerusform>Litres aux 100 km de %n plein, de %1 à %2 kilomètres</numerusform>
            <numerusform>Litres aux 100 km de %n pleins, de %1 à %2 kilomètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Kilometres per litre of %n fuel-ups from %1 to %2 kilometres</source>
        <translation>
            <numerusform>Kilomètres par litre de %n plein, de %1 à %2 kilomètres</numerusform>
            <numerusform>Kilomètres par litre de %n pleins, de %1 à %2 kilomètres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>; average %1</source>
        <translation>; moyenne %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>; earlier half %1, later half %2</source>
        <translation>; première moitié %1, seconde moitié %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1.</source>
        <comment>the chart's description, ended</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 (missed before)</source>
        <comment>a fill-up's kind</comment>
        <translation>%1 (plein oublié avant)</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Fuel Usage Log</source>
        <translation>Journal des pleins</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Print Fuel Usage Log</source>
        <translation>Imprimer le journal des pleins</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Fuel economy chart</source>
        <translation>Graphique de la consommation</translation>
    </message>
    <message>
        <location line="+112" />
        <source>Gas Mileage</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Each fuel-up</source>
        <translation>Chaque plein</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Average: %1</source>
        <translation>Moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Earlier half: %1</source>
        <translation>Première moitié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Later half: %1</source>
        <translation>Seconde moitié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Odometer (miles)</source>
        <translation>Compteur (miles)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer (kilometres)</source>
        <translation>Compteur (kilomètres)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Miles per gallon</source>
        <translation>Miles par gallon</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Miles per imperial gallon</source>
        <translation>Miles par gallon impérial</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Litres per 100 km</source>
        <translation>Litres aux 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres per litre</source>
        <translation>Kilomètres par litre</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Error: You cannot delete the first record</source>
        <translation>Erreur&#xa0;: impossible de supprimer le premier enregistrement</translation>
    </message>
    <message>
        <location line="+29" />
        <source>The deletion</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Torvane -- Fuel Usage Report -- %1</source>
        <translation>Torvane -- Rapport de consommation -- %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane -- Fuel Usage Report: %1</source>
        <translation>Torvane -- Rapport de consommation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>GALS</source>
        <translation>GAL</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Average Gas Mileage: %1</source>
        <translation>Consommation moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Average Economy: %1</source>
        <translation>Consommation moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Average Fuel Use: %1</source>
        <translation>Consommation moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fatal Error: Unable to open fuel file, or printer is not ready or not available.</source>
        <translation>Erreur fatale&#xa0;: impossible d'ouvrir le fichier des pleins, ou l'imprimante n'est pas prête ou pas disponible.</translation>
    </message>
</context>
<context>
    <name>FuelRules</name>
    <message>
        <location filename="../src/core/fuel/fuelrules.cpp" line="+55" />
        <source>This fill-up: %1, less than %2.</source>
        <translation>Ce plein&#xa0;: %1, inférieur à %2.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1, more than %2.</source>
        <translation>Ce plein&#xa0;: %1, supérieur à %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This fill-up: %1; no average yet.</source>
        <translation>Ce plein&#xa0;: %1&#x202f;; pas encore de moyenne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1; the average: %2.</source>
        <translation>Ce plein&#xa0;: %1&#x202f;; la moyenne&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This fill-up: %1 gallons; the most: %2 gallons.</source>
        <translation>Ce plein&#xa0;: %1 gallons US&#xa0;; au plus&#xa0;: %2 gallons US.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1 imperial gallons; the most: %2 imperial gallons.</source>
        <translation>Ce plein&#xa0;: %1 gallons impériaux&#xa0;; au plus&#xa0;: %2 gallons impériaux.</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+1" />
        <source>This fill-up: %1 litres; the most: %2 litres.</source>
        <translation>Ce plein&#xa0;: %1 litres&#xa0;; au plus&#xa0;: %2 litres.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The price %1 for %2 gallons makes %3, not the total %4.</source>
        <translation>Le prix %1 pour %2 gallons donne %3, et non le total %4.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The price %1 for %2 imperial gallons makes %3, not the total %4.</source>
        <translation>Le prix %1 pour %2 gallons impériaux donne %3, et non le total %4.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+2" />
        <source>The price %1 for %2 litres makes %3, not the total %4.</source>
        <translation>Le prix %1 pour %2 litres donne %3, et non le total %4.</translation>
    </message>
    <message>
        <location line="+154" />
        <source>gas log</source>
        <translation>journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <location line="+1" />
        <source>fuel log</source>
        <translation>journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>fuel-ups</source>
        <translation>pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Gas Log</source>
        <translation>Voir/Imprimer le journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <location line="+1" />
        <source>View/Print Fuel Log</source>
        <translation>Voir/Imprimer le journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>fuel-up</source>
        <translation>plein</translation>
    </message>
</context>
<context>
    <name>FuelSummary</name>
    <message>
        <location filename="../src/core/fuel/fuelsummary.cpp" line="+20" />
        <location line="+22" />
        <source>FALLING </source>
        <translation>EN BAISSE </translation>
    </message>
    <message>
        <location line="-15" />
        <location line="+17" />
        <source>RISING </source>
        <translation>EN HAUSSE </translation>
    </message>
    <message>
        <location line="-13" />
        <source>STEADY </source>
        <translation>STABLE </translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+41" />
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location line="-33" />
        <source>Not yet measured</source>
        <translation>Pas encore mesurée</translation>
    </message>
    <message>
        <location line="+22" />
        <source>no gallons to divide by</source>
        <translation>aucun gallon par lequel diviser</translation>
    </message>
    <message>
        <location line="+22" />
        <source>trend halves divide by zero</source>
        <translation>division par zéro dans les moitiés de la tendance</translation>
    </message>
</context>
<context>
    <name>FuelUpDialog</name>
    <message>
        <location filename="../src/gui/fuel/fuelupdialog.cpp" line="+33" />
        <source>Critical error. You entered an invalid data type. Please check the format of your input.</source>
        <translation>Erreur critique. Vous avez saisi une donnée d'un type non valide. Vérifiez le format de votre saisie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error. You entered the date in an invalid format. Use mm-dd-yy format.</source>
        <translation>Erreur. Format de date non valide. Utilisez le format mm-jj-aa.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Error. Date can't be greater than current date</source>
        <translation>Erreur. La date ne peut pas être postérieure à aujourd'hui</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an old date. Are you sure this is correct?</source>
        <translation>Vous avez saisi une date ancienne. Est-ce bien correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. No periods, commas, or non-numeric input allowed</source>
        <translation>Erreur. Points, virgules et caractères non numériques interdits</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. Please enter the mileage.</source>
        <translation>Erreur. Saisissez le kilométrage.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Please enter the odometer reading.</source>
        <translation>Erreur. Saisissez le relevé du compteur.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a mileage less than your last update mileage. This will confuse your gas mileage readings. Do you wish to continue?</source>
        <translation>Vous avez saisi un kilométrage inférieur à celui de la dernière mise à jour. Cela faussera le calcul de la consommation. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered a mileage less than your last update mileage. This will confuse your fuel economy readings. Do you wish to continue?</source>
        <translation>Vous avez saisi un kilométrage inférieur à celui de la dernière mise à jour. Cela faussera le calcul de la consommation. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading less than your last update odometer reading. This will confuse your fuel use readings. Do you wish to continue?</source>
        <translation>Vous avez saisi un relevé du compteur inférieur à celui de la dernière mise à jour. Cela faussera le calcul de la consommation. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You entered an odometer reading less than your last update odometer reading. This will confuse your fuel economy readings. Do you wish to continue?</source>
        <translation>Vous avez saisi un relevé du compteur inférieur à celui de la dernière mise à jour. Cela faussera le calcul de la consommation. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>You entered a substantially higher mileage. Is this correct?</source>
        <translation>Vous avez saisi un kilométrage nettement plus élevé. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You entered a substantially higher odometer reading. Is this correct?</source>
        <translation>Vous avez saisi un relevé du compteur nettement plus élevé. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error. Gallons used must be greater than zero</source>
        <translation>Erreur. Le nombre de gallons doit être supérieur à zéro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Imperial gallons used must be greater than zero</source>
        <translation>Erreur. Le nombre de gallons impériaux doit être supérieur à zéro</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+1" />
        <source>Error. Litres used must be greater than zero</source>
        <translation>Erreur. Le nombre de litres doit être supérieur à zéro</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. No tank holds that much fuel. Please check the amount you entered.</source>
        <translation>Erreur. Aucun réservoir ne contient autant de carburant. Veuillez vérifier la quantité saisie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you wish to keep the price and the total as you entered them?</source>
        <translation>Voulez-vous garder le prix et le total tels que vous les avez saisis&#x202f;?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Are you sure the values you entered are correct?</source>
        <translation>Les valeurs saisies sont-elles correctes&#x202f;?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The mileage you entered is greater than your current mileage. Pressing OK will update the current mileage</source>
        <translation>Le kilométrage saisi est supérieur au kilométrage actuel. Cliquer sur OK mettra à jour le kilométrage actuel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The odometer reading you entered is greater than your current odometer reading. Pressing OK will update the current odometer reading</source>
        <translation>Le relevé du compteur saisi est supérieur au relevé actuel. Cliquer sur OK mettra à jour le relevé actuel</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1:</source>
        <comment>a caption</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2):</source>
        <comment>a caption and the currency</comment>
        <translation>%1 (%2)&#xa0;:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Price per imperial gallon</source>
        <translation>Prix au gallon impérial</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Price per litre</source>
        <translation>Prix au litre</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Price per gallon</source>
        <translation>Prix au gallon</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>Update Fuel Usage</source>
        <translation>Mettre à jour les pleins</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Torvane logo</source>
        <translation>Logo de Torvane</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Last updated:</source>
        <translation>Dernière mise à jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mileage last updated:</source>
        <translation>Dernier kilométrage relevé&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer last updated:</source>
        <translation>Dernier relevé du compteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Current Mileage:</source>
        <translation>Kilométrage actuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer:</source>
        <translation>Kilométrage actuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Miles travelled since last update:</source>
        <translation>Miles parcourus depuis la dernière mise à jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres travelled since last update:</source>
        <translation>Kilomètres parcourus depuis la dernière mise à jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter date (mm-dd-yy):</source>
        <translation>Date (mm-jj-aa)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter Mileage:</source>
        <translation>Kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter Odometer:</source>
        <translation>Kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter # of gallons used:</source>
        <translation>Nombre de gallons ajoutés&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter # of imperial gallons used:</source>
        <translation>Nombre de gallons impériaux ajoutés&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Enter # of litres used:</source>
        <translation>Nombre de litres ajoutés&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Filled the tank</source>
        <translation>Plein complet</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A fill-up before this one was not logged</source>
        <translation>Un plein précédent n'a pas été noté</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: the price or the total, and the other is worked out</source>
        <translation>Facultatif&#xa0;: le prix ou le total, l'autre est calculé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+79" />
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location line="+88" />
        <source>The fuel-up</source>
        <translation>Plein</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../src/gui/app/helpviewer.cpp" line="+45" />
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+2" />
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <location line="+0" />
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <location line="+4" />
        <source>gallons</source>
        <translation>gallons</translation>
    </message>
    <message>
        <location line="+0" />
        <source>imperial gallons</source>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <location line="+0" />
        <source>litres</source>
        <translation>litres</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 Help</source>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane -- HELP</source>
        <translation>Torvane -- AIDE</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Exit Help</source>
        <translation>Fermer l'aide</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>“%1” is not in this help.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure pas dans cette aide.</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Error: could not find or open help file.</source>
        <translation>Erreur&#xa0;: fichier d'aide introuvable ou impossible à ouvrir.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <location filename="../src/core/transfer/columns.cpp" line="+305" />
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <location line="+6" />
        <location filename="../src/core/transfer/importing.cpp" line="-1353" />
        <location line="+1" />
        <source>litres</source>
        <translation>litres</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/core/transfer/importing.cpp" line="-2" />
        <source>imperial gallons</source>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <location line="+4" />
        <source>US gallons</source>
        <translation>gallons US</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/csv.cpp" line="+251" />
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <location line="+2" />
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+25" />
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="-23" />
        <source>The file is a spreadsheet workbook, not CSV text. Save it from the spreadsheet as CSV (comma or semicolon separated) and import that file.</source>
        <translation>Le fichier est un classeur de tableur, pas du texte CSV. Enregistrez-le depuis le tableur au format CSV (séparateur virgule ou point-virgule) et importez ce fichier.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The file is not text: it holds binary data, as a picture or a program does. Choose a CSV file.</source>
        <translation>Le fichier n'est pas du texte&#xa0;: il contient des données binaires, comme une image ou un programme. Choisissez un fichier CSV.</translation>
    </message>
    <message>
        <location line="+6" />
        <location filename="../src/core/transfer/importfile.cpp" line="+118" />
        <source>The file holds only blank lines.</source>
        <translation>Le fichier ne contient que des lignes vides.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/fillupcolumns.cpp" line="+82" />
        <source>column “%1” says “%2”</source>
        <translation>la colonne «&#xa0;%1&#xa0;» indique «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+119" />
        <source>, which reads as %1 or as %2; the file's other amounts do not show which</source>
        <translation>, qui se lit %1 ou %2&#x202f;; les autres montants du fichier ne permettent pas de trancher</translation>
    </message>
    <message>
        <location line="+12" />
        <source>, not an amount of money</source>
        <translation>, pas un montant</translation>
    </message>
    <message>
        <location line="+12" />
        <source>, more than any amount Torvane keeps</source>
        <translation>, plus que tout montant que Torvane conserve</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+2" />
        <location line="+2" />
        <source>, neither yes nor no</source>
        <translation>, ni oui ni non</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="-1" />
        <source>gallons</source>
        <translation>gallons</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the log is full: it can hold at most %1 %2</source>
        <translation>le carnet est plein&#xa0;: il peut contenir au plus %1 %2</translation>
    </message>
    <message>
        <location line="+12" />
        <source>day first</source>
        <translation>jour en premier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>month first</source>
        <translation>mois en premier</translation>
    </message>
    <message>
        <location line="+83" />
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Choose the column that holds: %1.</source>
        <translation>Choisissez la colonne qui contient&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+49" />
        <source>The file holds no rows below its header.</source>
        <translation>Le fichier ne contient aucune ligne sous son en-tête.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The dates of this file are written both day first (line %1: %2) and month first (line %3: %4). Choose the order in which to read them; a date that cannot be read so is refused.</source>
        <translation>Les dates de ce fichier sont écrites tantôt jour en premier (ligne %1&#xa0;: %2), tantôt mois en premier (ligne %3&#xa0;: %4). Choisissez l'ordre de lecture&#x202f;; une date illisible dans cet ordre est refusée.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The dates of this file can be read day first or month first (line %1: %2 is %3 or %4). Choose the order in which to read them.</source>
        <translation>Les dates de ce fichier peuvent se lire jour en premier ou mois en premier (ligne %1&#xa0;: %2 vaut %3 ou %4). Choisissez l'ordre de lecture.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Dates are read %1, as chosen.</source>
        <translation>Les dates sont lues %1, comme choisi.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Dates are read %1, as line %2 shows (%3).</source>
        <translation>Les dates sont lues %1, comme le montre la ligne %2 (%3).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The rows are read from the section %1 (line %2).</source>
        <translation>Les lignes sont lues dans la section %1 (ligne %2).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The file is %1 separated.</source>
        <translation>Le séparateur du fichier est&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The file is UTF-16 text.</source>
        <translation>Le fichier est un texte UTF-16.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file has more than %1 columns; the first %1 are read.</source>
        <translation>Le fichier a plus de %1 colonnes&#x202f;; les %1 premières sont lues.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The file holds the rows of %1 vehicles (column %2). Choose the vehicle whose rows to import.</source>
        <translation>Le fichier contient les lignes de %1 véhicules (colonne %2). Choisissez le véhicule dont les lignes sont à importer.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Only the rows of %1 (column %2) are read: %3 of %4.</source>
        <translation>Seules les lignes de %1 (colonne %2) sont lues&#xa0;: %3 sur %4.</translation>
    </message>
    <message>
        <location line="+56" />
        <source>Odometer readings are in %1, as column %2 shows, and are converted to %3.</source>
        <translation>Les relevés du compteur sont en %1, comme le montre la colonne %2, et sont convertis en %3.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The column %1 names no unit; its volumes are taken as %2, the vehicle's unit.</source>
        <translation>La colonne %1 n'indique pas d'unité&#x202f;; ses volumes sont pris en %2, l'unité du véhicule.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Volumes are in %1, as column %2 shows, and are converted to %3.</source>
        <translation>Les volumes sont en %1, comme le montre la colonne %2, et sont convertis en %3.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>unreadable date %1</source>
        <translation>date illisible %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the date %1 is the program's empty date, not a day</source>
        <translation>la date %1 est la date vide du programme, pas un jour</translation>
    </message>
    <message>
        <location line="+6" />
        <source>dated %1, after today</source>
        <translation>daté du %1, après aujourd'hui</translation>
    </message>
    <message>
        <location line="+7" />
        <source>dated %1, more than a year before the vehicle's model year %2</source>
        <translation>daté du %1, plus d'un an avant l'année du modèle du véhicule %2</translation>
    </message>
    <message>
        <location line="+47" />
        <source>unreadable odometer %1</source>
        <translation>kilométrage illisible %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>names no vehicle in column %1</source>
        <translation>ne désigne aucun véhicule dans la colonne %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un champ entre guillemets n'est pas fermé avant la fin du fichier</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the row has more fields than the header: a number with a decimal comma must stand in quotes in a comma separated file</source>
        <translation>la ligne a plus de champs que l'en-tête&#xa0;: dans un fichier séparé par des virgules, un nombre à virgule décimale doit être entre guillemets</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the row has more fields than the header</source>
        <translation>la ligne a plus de champs que l'en-tête</translation>
    </message>
    <message>
        <location line="+19" />
        <source>... and %1 more notes.</source>
        <translation>... et %1 autres remarques.</translation>
    </message>
    <message>
        <location line="+24" />
        <source> (a spreadsheet may have read %1.%2 as %3)</source>
        <translation> (un tableur a peut-être lu %1.%2 comme %3)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importfile.cpp" line="+5" />
        <source>The file has one column, whose cells hold whole lines (%1): each line was saved as one quoted text. Save it again as CSV with the %2 as separator.</source>
        <translation>Le fichier n'a qu'une colonne, dont les cellules contiennent des lignes entières (%1)&#xa0;: chaque ligne a été enregistrée comme un seul texte entre guillemets. Enregistrez-le à nouveau en CSV avec le %2 comme séparateur.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file has one column: its first line (%1) holds no comma, semicolon or tab between the names of its columns.</source>
        <translation>Le fichier n'a qu'une colonne&#xa0;: sa première ligne (%1) ne contient ni virgule, ni point-virgule, ni tabulation entre les noms de ses colonnes.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="+71" />
        <source>Column %1 is not read: column %2 gives the same.</source>
        <translation>La colonne %1 n'est pas lue&#xa0;: la colonne %2 donne la même chose.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>the price per %1</source>
        <translation>le prix par %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the total paid</source>
        <translation>le montant payé</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Column %1 holds %2, as chosen.</source>
        <translation>La colonne %1 contient %2, comme choisi.</translation>
    </message>
    <message>
        <location line="-297" />
        <source>Amounts are read with a decimal point, as line %1 shows (%2): %3 on line %4 is %5.</source>
        <translation>Les montants sont lus avec un point décimal, comme le montre la ligne %1 (%2)&#xa0;: %3 à la ligne %4 vaut %5.</translation>
    </message>
    <message>
        <location line="-363" />
        <source>"%1"</source>
        <comment>a name or a cell from the file, quoted</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+254" />
        <source>Dates are read %1, as the file names their form (line %2: %3).</source>
        <translation>Les dates sont lues %1, comme le fichier en nomme la forme (ligne %2&#xa0;: %3).</translation>
    </message>
    <message>
        <location line="+93" />
        <source>Amounts are written with a decimal point (line %1: %2) and with a decimal comma (line %3: %4); one that reads both ways, as “1,234” does, is refused.</source>
        <translation>Les montants sont écrits avec un point décimal (ligne %1&#xa0;: %2) et avec une virgule décimale (ligne %3&#xa0;: %4)&#x202f;; un montant qui se lit des deux façons, comme «&#xa0;1,234&#xa0;», est refusé.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Amounts are read with a decimal comma, as line %1 shows (%2): %3 on line %4 is %5.</source>
        <translation>Les montants sont lus avec une virgule décimale, comme le montre la ligne %1 (%2)&#xa0;: %3 à la ligne %4 vaut %5.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Column %1 names the unit of each row; figures in another unit are converted to %2.</source>
        <translation>La colonne %1 nomme l'unité de chaque ligne&#xa0;; les valeurs dans une autre unité sont converties en %2.</translation>
    </message>
    <message>
        <location line="+66" />
        <source>column %1 names no unit known here: %2</source>
        <translation>la colonne %1 ne nomme aucune unité connue ici&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+137" />
        <source>economy %1 %2: less than %3 %4</source>
        <translation>consommation %1 %2&#xa0;: moins de %3 %4</translation>
    </message>
    <message>
        <location line="+1" />
        <source>economy %1 %2: more than %3 %4</source>
        <translation>consommation %1 %2&#xa0;: plus de %3 %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>economy %1 %2: %3% above the average %4 %5</source>
        <translation>consommation %1 %2&#xa0;: %3 % au-dessus de la moyenne %4 %5</translation>
    </message>
    <message>
        <location line="+1" />
        <source>economy %1 %2: %3% below the average %4 %5</source>
        <translation>consommation %1 %2&#xa0;: %3 % en dessous de la moyenne %4 %5</translation>
    </message>
    <message>
        <location line="+72" />
        <source>Column %1 holds %2: its figures follow the volumes.</source>
        <translation>La colonne %1 contient %2&#xa0;: ses valeurs suivent les volumes.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column %1 holds %2: its figures do not follow the volumes.</source>
        <translation>La colonne %1 contient %2&#xa0;: ses valeurs ne suivent pas les volumes.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Column %1 may hold %2 or the total paid; it is read as %2 until you choose.</source>
        <translation>La colonne %1 peut contenir %2 ou le montant payé&#x202f;; elle est lue comme %2 tant que vous n'avez pas choisi.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Prices are per %1, as column %2 shows, and are converted to prices per %3.</source>
        <translation>Les prix sont par %1, comme le montre la colonne %2, et sont convertis en prix par %3.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>unreadable %1 %2</source>
        <translation>%1&#xa0;: valeur illisible %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 below zero %2</source>
        <translation>%1&#xa0;: valeur négative %2</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Volumes are read with a decimal comma (line %1: %2).</source>
        <translation>Les volumes sont lus avec une virgule décimale (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 %2: less than %3, too little for a fill-up</source>
        <translation>%1 %2&#xa0;: moins de %3, trop peu pour un plein</translation>
    </message>
    <message>
        <location line="+5" />
        <source>no tank holds %1 %2</source>
        <translation>aucun réservoir ne contient %1 %2</translation>
    </message>
    <message>
        <location line="+21" />
        <source>its price %1 for %2 %3 makes %4, not its total %5</source>
        <translation>son prix %1 pour %2 %3 donne %4, et non son total %5</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The rows are taken in odometer order, not in the order of the file.</source>
        <translation>Les lignes sont prises dans l'ordre du compteur, et non dans l'ordre du fichier.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>the log already holds a fuel-up on this date at this odometer</source>
        <translation>le carnet contient déjà un plein à cette date et à ce kilométrage</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the log already holds a fuel-up at this odometer (%1)</source>
        <translation>le carnet contient déjà un plein à ce kilométrage (%1)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>between two fill-ups of the log (%1 to %2), whose economy already counts its distance</source>
        <translation>entre deux pleins du carnet (%1 à %2), dont la consommation compte déjà sa distance</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+329" />
        <source>repeats line %1; added once</source>
        <translation>répète la ligne %1&#x202f;; ajoutée une seule fois</translation>
    </message>
    <message>
        <location line="-326" />
        <source>the same odometer as line %1</source>
        <translation>le même kilométrage que la ligne %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>fuel-ups</source>
        <translation>pleins</translation>
    </message>
    <message>
        <location line="+146" />
        <source>its %1 %2 bring line %3 to %4%5</source>
        <translation>ses %1 %2 portent la ligne %3 à %4%5</translation>
    </message>
    <message>
        <location line="+11" />
        <source>its economy runs across line %1, which is not imported</source>
        <translation>sa consommation porte sur la ligne %1, qui n'est pas importée</translation>
    </message>
    <message>
        <location line="+5" />
        <source>dated %1, before line %2 (%3) at a lower odometer</source>
        <translation>daté du %1, avant la ligne %2 (%3) à un kilométrage inférieur</translation>
    </message>
    <message>
        <location line="+6" />
        <source>dated %1, before the log's fill-up at %2 (%3)</source>
        <translation>daté du %1, avant le plein du carnet à %2 (%3)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>dated %1, after the log's reading of %2 (%3), which is higher</source>
        <translation>daté du %1, après le relevé du carnet à %2 (%3), qui est plus élevé</translation>
    </message>
    <message>
        <location line="+96" />
        <source>double quotes in the description become apostrophes</source>
        <translation>les guillemets doubles de la description deviennent des apostrophes</translation>
    </message>
    <message>
        <location line="+6" />
        <source>line breaks in the description become blanks</source>
        <translation>les sauts de ligne de la description deviennent des espaces</translation>
    </message>
    <message>
        <location line="+10" />
        <source>control characters in the description become blanks</source>
        <translation>les caractères de contrôle de la description deviennent des espaces</translation>
    </message>
    <message>
        <location line="+3" />
        <source>description cut to its first %1 characters</source>
        <translation>description tronquée à ses %1 premiers caractères</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The file lists the newest entry first; the entries are added oldest first.</source>
        <translation>Le fichier commence par l'entrée la plus récente&#x202f;; les entrées sont ajoutées de la plus ancienne à la plus récente.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>the log already holds this entry</source>
        <translation>le carnet contient déjà cette entrée</translation>
    </message>
    <message>
        <location line="+10" />
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <location line="+32" />
        <location line="+10" />
        <source>The file could not be read: %1</source>
        <translation>Le fichier n'a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-6" />
        <source>The file is too large to be a log (more than %1 MB).</source>
        <translation>Le fichier est trop gros pour être un carnet (plus de %1 Mo).</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The fuel log could not be read whole, so nothing can be added to it: %1</source>
        <translation>Le journal des pleins n'a pas pu être lu entièrement, rien ne peut donc y être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The partial fill-ups and prices of the fuel log cannot be read, so nothing can be added to it: %1</source>
        <translation>Les pleins partiels et les prix du journal des pleins sont illisibles, rien ne peut donc y être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The maintenance log could not be read whole, so nothing can be added to it: %1</source>
        <translation>Le carnet d'entretien n'a pas pu être lu entièrement, rien ne peut donc y être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The costs of the maintenance log cannot be read, so nothing can be added to it: %1</source>
        <translation>Les coûts du carnet d'entretien sont illisibles, rien ne peut donc y être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+72" />
        <source>There are no rows to add.</source>
        <translation>Aucune ligne à ajouter.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The log changed while the preview was open. Nothing was added; please import the file again.</source>
        <translation>Le carnet a changé pendant que l'aperçu était ouvert. Rien n'a été ajouté&#x202f;; veuillez importer le fichier à nouveau.</translation>
    </message>
    <message>
        <location line="+68" />
        <source>fuel log</source>
        <translation>journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>maintenance log</source>
        <translation>carnet d'entretien</translation>
    </message>
</context>
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/core/transfer/importundo.cpp" line="-186" />
        <source>fuel log</source>
        <translation>journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>maintenance log</source>
        <translation>carnet d'entretien</translation>
    </message>
    <message>
        <location line="+136" />
        <source>There is no import into the %1 to take back.</source>
        <translation>Aucune importation dans le %1 à annuler.</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+13" />
        <source>The last import cannot be taken back: %1</source>
        <translation>La dernière importation ne peut pas être annulée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The last import can no longer be taken back: the %1 changed after it.</source>
        <translation>La dernière importation ne peut plus être annulée&#xa0;: le %1 a changé depuis.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/app/language.cpp" line="+50" />
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LogLimit</name>
    <message>
        <location filename="../src/core/store/loglimit.cpp" line="+14" />
        <source>The %1 is full: it holds %2 %3, the most Torvane keeps, so this %4 cannot be added. Delete old entries in the %1 (%5, then Delete Entry) and enter it again.</source>
        <translation>Le %1 est complet&#xa0;: il contient %2 %3, le maximum que Torvane conserve&#x202f;; impossible d'ajouter cet élément (%4). Supprimez d'anciennes entrées du %1 (%5, puis Supprimer l'entrée) et saisissez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The %1 holds %2 %3, more than the %4 Torvane keeps. Delete old entries in the %1 (%5, then Delete Entry) until %4 are left.</source>
        <translation>Le %1 contient %2 %3, plus que les %4 que Torvane conserve. Supprimez d'anciennes entrées du %1 (%5, puis Supprimer l'entrée) jusqu'à ce qu'il en reste %4.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The %1 has changed since it was shown. It is now shown as it is; please select the entry to delete again.</source>
        <translation>Le %1 a changé depuis son affichage. Il est maintenant affiché tel qu'il est&#x202f;; veuillez sélectionner à nouveau l'entrée à supprimer.</translation>
    </message>
</context>
<context>
    <name>MaintLog</name>
    <message>
        <location filename="../src/core/maintlog/maintlogfile.cpp" line="+30" />
        <source>entries</source>
        <translation>entrées</translation>
    </message>
</context>
<context>
    <name>MaintRules</name>
    <message>
        <location filename="../src/core/maintlog/maintrules.cpp" line="+100" />
        <source>maintenance log</source>
        <translation>carnet d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Maintenance Log</source>
        <translation>Voir/Imprimer le carnet d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>entry</source>
        <translation>entrée</translation>
    </message>
</context>
<context>
    <name>MaintenanceEntryDialog</name>
    <message>
        <location filename="../src/gui/maintlog/maintenanceentrydialog.cpp" line="+32" />
        <source>Error. You entered the date in an invalid format. Use mm-dd-yy.</source>
        <translation>Erreur. Format de date non valide. Utilisez mm-jj-aa.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error. Date can't be greater than current date</source>
        <translation>Erreur. La date ne peut pas être postérieure à aujourd'hui</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an old date. Are you sure this is correct?</source>
        <translation>Vous avez saisi une date ancienne. Est-ce bien correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Error. No periods, commas, or non-numeric input allowed</source>
        <translation>Erreur. Points, virgules et caractères non numériques interdits</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. Please enter the mileage.</source>
        <translation>Erreur. Saisissez le kilométrage.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Please enter the odometer reading.</source>
        <translation>Erreur. Saisissez le relevé du compteur.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. The mileage is too large.</source>
        <translation>Erreur. Le kilométrage est trop grand.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. The odometer reading is too large.</source>
        <translation>Erreur. Le relevé du compteur est trop grand.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You entered a substantially higher or lower mileage. Is this correct?</source>
        <translation>Vous avez saisi un kilométrage nettement plus élevé ou plus bas. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered a substantially higher or lower odometer reading. Is this correct?</source>
        <translation>Vous avez saisi un relevé du compteur nettement plus élevé ou plus bas. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. The description cannot contain a double quote (").</source>
        <translation>Erreur. La description ne peut pas contenir de guillemet double (").</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+4" />
        <source>Add Entry to Maintenance Log</source>
        <translation>Ajouter une entrée au carnet d'entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1)</source>
        <translation>Coût (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: what the work cost</source>
        <translation>Facultatif&#xa0;: le coût des travaux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+82" />
        <source>The entry</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>MaintenanceLog</name>
    <message>
        <location filename="../src/core/store/catalogue.cpp" line="+5" />
        <source>Maintenance log started</source>
        <translation>Début du carnet d'entretien</translation>
    </message>
</context>
<context>
    <name>MaintenanceLogView</name>
    <message>
        <location filename="../src/gui/maintlog/maintenancelogview.cpp" line="+29" />
        <source>Fatal Error: could not access log file. You may need to restore from backup.</source>
        <translation>Erreur fatale&#xa0;: impossible d'accéder au fichier du carnet. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Fatal Error: Cannot access log file, or printer is unavailable or not ready.</source>
        <translation>Erreur fatale&#xa0;: impossible d'accéder au fichier du carnet, ou l'imprimante n'est pas disponible ou pas prête.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+141" />
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <location line="-140" />
        <location line="+141" />
        <source>MILEAGE</source>
        <translation>KILOMÉTRAGE</translation>
    </message>
    <message>
        <location line="-140" />
        <location line="+140" />
        <source>ODOMETER</source>
        <translation>KILOMÉTRAGE</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+142" />
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <location line="-141" />
        <location line="+140" />
        <source>COST</source>
        <translation>COÛT</translation>
    </message>
    <message>
        <location line="-132" />
        <location line="+7" />
        <source>Maintenance Log</source>
        <translation>Carnet d'entretien</translation>
    </message>
    <message>
        <location line="-7" />
        <source>Print Maintenance Log</source>
        <translation>Imprimer le carnet d'entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: The maintenance log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Erreur&#xa0;: le carnet d'entretien n'a pas été lu entièrement, aucune entrée ne peut donc être supprimée. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+92" />
        <source>The deletion</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Torvane -- Maintenance Log -- %1</source>
        <translation>Torvane -- Carnet d'entretien -- %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane -- Maintenance Log: %1</source>
        <translation>Torvane -- Carnet d'entretien&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MileageDialog</name>
    <message>
        <location filename="../src/gui/status/mileagedialog.cpp" line="+25" />
        <location line="+7" />
        <source>Mileage Update</source>
        <translation>Mise à jour du kilométrage</translation>
    </message>
    <message>
        <location line="-7" />
        <location line="+7" />
        <source>Odometer Update</source>
        <translation>Mise à jour du kilométrage</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mileage log picture</source>
        <translation>Image du kilométrage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer log picture</source>
        <translation>Image du kilométrage</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Current Mileage:</source>
        <translation>Kilométrage actuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer:</source>
        <translation>Kilométrage actuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter new mileage:</source>
        <translation>Nouveau kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter new odometer reading:</source>
        <translation>Nouveau relevé du compteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Update fuel usage</source>
        <translation>Mettre à jour les pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+72" />
        <source>The new mileage</source>
        <translation>Nouveau kilométrage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The new odometer reading</source>
        <translation>Nouveau relevé du compteur</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <location filename="../src/core/store/money.cpp" line="+131" />
        <source>Error. Please enter an amount of money, such as %1, or leave the box empty.</source>
        <translation>Erreur. Saisissez un montant, par exemple %1, ou laissez le champ vide.</translation>
    </message>
</context>
<context>
    <name>NewVehicleDialog</name>
    <message>
        <location filename="../src/gui/setup/newvehicledialog.cpp" line="+59" />
        <source>TVN - Setup</source>
        <translation>TVN - Configuration</translation>
    </message>
    <message>
        <location line="+2" />
        <source>SETUP NEW VEHICLE</source>
        <translation>CONFIGURER UN NOUVEAU VÉHICULE</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Please enter the following preliminary information to set up a profile for your vehicle. You must finish ALL the setup screens to correctly setup your vehicle. You can modify the settings later.</source>
        <translation>Veuillez saisir les informations préliminaires suivantes pour créer le profil de votre véhicule. Vous devez parcourir TOUS les écrans de configuration pour configurer correctement votre véhicule. Vous pourrez modifier les réglages plus tard.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+4" />
        <location line="+60" />
        <source>Enter the</source>
        <translation>Saisissez</translation>
    </message>
    <message>
        <location line="-64" />
        <source>YEAR</source>
        <translation>L'ANNÉE</translation>
    </message>
    <message>
        <location line="+0" />
        <source>of your vehicle (Example: 1999)  --&gt;</source>
        <translation>de votre véhicule (exemple&#xa0;: 1999)  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a</source>
        <translation>Saisissez une</translation>
    </message>
    <message>
        <location line="+0" />
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <location line="+0" />
        <source>of your vehicle (Example: Bob's Bomber LX)  --&gt;</source>
        <translation>de votre véhicule (exemple&#xa0;: Clio de Bob)  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the</source>
        <translation>Choisissez</translation>
    </message>
    <message>
        <location line="+0" />
        <source>UNITS</source>
        <translation>LES UNITÉS</translation>
    </message>
    <message>
        <location line="+0" />
        <source>you count in for this vehicle  --&gt;</source>
        <translation>à utiliser pour ce véhicule  --&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+61" />
        <source>of your vehicle (Example: 27999)  --&gt;</source>
        <translation>de votre véhicule (exemple&#xa0;: 27999)  --&gt;</translation>
    </message>
    <message>
        <location line="-52" />
        <source>This program also has a Maintenance Log feature. It will do the following for you:</source>
        <translation>Ce programme comprend aussi un carnet d'entretien. Il vous permet de&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Would you like to keep a maintenance log for this vehicle?  --&gt;</source>
        <translation>Voulez-vous tenir un carnet d'entretien pour ce véhicule&#x202f;?  --&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The following screens set up maintenance intervals. Please have your owner's manual handy; or, you may accept or modify the  default settings. The maintenance phases are as follows:</source>
        <translation>Les écrans suivants définissent les intervalles d'entretien. Gardez le carnet du constructeur à portée de main&#x202f;; vous pouvez aussi accepter ou modifier les réglages par défaut. Les phases d'entretien sont les suivantes&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Phase I Maintenance -- recommended and routine maintenance for your vehicle.</source>
        <translation>Phase I de l'entretien -- entretien courant recommandé pour votre véhicule.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase II Maintenance -- miscellaneous other necessary maintenance items</source>
        <translation>Phase II de l'entretien -- autres opérations d'entretien nécessaires</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase III Maintenance -- schedule fluid level checks. May not be necessary for your vehicle</source>
        <translation>Phase III de l'entretien -- contrôles périodiques des niveaux. Pas forcément utile pour votre véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase IV Maintenance -- other maintenance items. May not be applicable to you -- good for mechanics.</source>
        <translation>Phase IV de l'entretien -- autres opérations d'entretien. Pas forcément utile pour vous -- pour les mécaniciens.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&gt;&gt; Continue &gt;&gt;</source>
        <translation>&gt;&gt; Continuer &gt;&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+30" />
        <source>CURRENT MILEAGE</source>
        <translation>LE KILOMÉTRAGE ACTUEL</translation>
    </message>
    <message>
        <location line="+0" />
        <source>CURRENT ODOMETER</source>
        <translation>LE KILOMÉTRAGE ACTUEL</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This program has a Fuel Economy Tracking feature. It will do the following for you:</source>
        <translation>Ce programme comprend un suivi de la consommation. Il vous permet de&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This program has a Gas Mileage Tracking feature. It will do the following for you:</source>
        <translation>Ce programme comprend un suivi de la consommation. Il vous permet de&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>-- Monitor current and average fuel economy, monitor long-term increases or decreases in your fuel economy to alert you to potential problems, and keep a continuous fuel economy log you can view or print.</source>
        <translation>-- Suivez la consommation actuelle et moyenne, surveillez son évolution à long terme pour être alerté de problèmes possibles, et tenez un journal des pleins continu que vous pouvez consulter ou imprimer.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>-- Monitor current and average gas mileage, monitor long-term increases or decreases in your gas mileage to alert you to potential problems, and keep a continuous gas mileage log you can view or print.</source>
        <translation>-- Suivez la consommation actuelle et moyenne, surveillez son évolution à long terme pour être alerté de problèmes possibles, et tenez un journal des pleins continu que vous pouvez consulter ou imprimer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>-- Monitor current and average fuel use, monitor long-term increases or decreases in your fuel use to alert you to potential problems, and keep a continuous fuel use log you can view or print.</source>
        <translation>-- Suivez la consommation actuelle et moyenne, surveillez son évolution à long terme pour être alerté de problèmes possibles, et tenez un journal des pleins continu que vous pouvez consulter ou imprimer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Would you like to track fuel economy on this vehicle?  --&gt;</source>
        <translation>Voulez-vous suivre la consommation de ce véhicule&#x202f;?  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Would you like to track gas mileage on this vehicle?  --&gt;</source>
        <translation>Voulez-vous suivre la consommation de ce véhicule&#x202f;?  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Would you like to track fuel use on this vehicle?  --&gt;</source>
        <translation>Voulez-vous suivre la consommation de ce véhicule&#x202f;?  --&gt;</translation>
    </message>
    <message>
        <location line="+6" />
        <source>-- Keep a continuous maintenance log with the date, mileage, and nature of all maintenance to your vehicle, as recommended by this program. It is a useful reference, especially if you want to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.</source>
        <translation>-- Tenez un carnet d'entretien continu avec la date, le kilométrage et la nature de tous les travaux effectués sur votre véhicule, comme le recommande ce programme. C'est une référence utile, surtout si vous voulez vendre votre véhicule et montrer son historique d'entretien aux acheteurs.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>-- Keep a continuous maintenance log with the date, odometer reading, and nature of all maintenance to your vehicle, as recommended by this program. It is a useful reference, especially if you want to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.</source>
        <translation>-- Tenez un carnet d'entretien continu avec la date, le relevé du compteur et la nature de tous les travaux effectués sur votre véhicule, comme le recommande ce programme. C'est une référence utile, surtout si vous voulez vendre votre véhicule et montrer son historique d'entretien aux acheteurs.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <location line="+1" />
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <location line="+84" />
        <source>The registration of %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <location filename="../src/cli/notify.cpp" line="+27" />
        <source>%1 overdue</source>
        <translation>%1 en retard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 due</source>
        <translation>%1 à faire</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+109" />
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+27" />
        <source>%1: %2 %3</source>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message numerus="yes">
        <location line="+19" />
        <source>%n vehicles: %1</source>
        <translation>
            <numerusform>%n véhicule&#xa0;: %1</numerusform>
            <numerusform>%n véhicules&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <location line="+4" />
        <source>and %1 more likely due, estimated</source>
        <translation>et %1 autres probablement à faire, estimé</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some vehicles could not be read (torvane --due says why)</source>
        <translation>Certains véhicules n'ont pas pu être lus (torvane --due indique pourquoi)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>1 vehicle could not be read (torvane --due says why)</source>
        <translation>1 véhicule n'a pas pu être lu (torvane --due indique pourquoi)</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%n vehicles could not be read (torvane --due says why)</source>
        <translation>
            <numerusform>%n véhicules n'ont pas pu être lus (torvane --due indique pourquoi)</numerusform>
            <numerusform>%n véhicules n'ont pas pu être lus (torvane --due indique pourquoi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%n file(s) in the data folder left by a sync service (torvane --due names them)</source>
        <translation>
            <numerusform>%n fichier laissé dans le dossier de données par un service de synchronisation (torvane --due les nomme)</numerusform>
            <numerusform>%n fichiers laissés dans le dossier de données par un service de synchronisation (torvane --due les nomme)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane: service likely due soon (estimated)</source>
        <translation>Torvane&#xa0;: entretien probablement bientôt à faire (estimé)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Torvane: vehicles could not be read</source>
        <translation>Torvane&#xa0;: des véhicules n'ont pas pu être lus</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Torvane: service due</source>
        <translation>Torvane&#xa0;: entretien à faire</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Torvane: copies left by a sync service</source>
        <translation>Torvane&#xa0;: copies laissées par un service de synchronisation</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Open Torvane</source>
        <translation>Ouvrir Torvane</translation>
    </message>
    <message>
        <location line="+42" />
        <source>no reminder shown: %1</source>
        <translation>aucun rappel affiché&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 cannot be written: %2</source>
        <translation>impossible d'écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../src/core/platform/notifier.cpp" line="+58" />
        <source>no session bus (%1)</source>
        <translation>pas de bus de session (%1)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>no notification service (%1)</source>
        <translation>pas de service de notification (%1)</translation>
    </message>
    <message>
        <location line="+29" />
        <source>the notification service refused it (%1)</source>
        <translation>le service de notification l'a refusée (%1)</translation>
    </message>
</context>
<context>
    <name>OdometerEstimate</name>
    <message>
        <location filename="../src/core/status/odometerestimate.cpp" line="+141" />
        <source>about %1 mi a day</source>
        <translation>environ %1 miles par jour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>about %1 km a day</source>
        <translation>environ %1 km par jour</translation>
    </message>
    <message>
        <location line="+121" />
        <source>No estimate of today's reading: fewer than two readings in the last year</source>
        <translation>Pas d'estimation du kilométrage d'aujourd'hui&#xa0;: moins de deux relevés dans la dernière année</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No estimate of today's reading: the readings of the last year lie less than %1 days apart</source>
        <translation>Pas d'estimation du kilométrage d'aujourd'hui&#xa0;: les relevés de la dernière année sont à moins de %1 jours d'écart</translation>
    </message>
    <message>
        <location line="+8" />
        <source>≈ %1 today, not driven lately</source>
        <translation>≈ %1 aujourd'hui, pas roulé ces derniers temps</translation>
    </message>
    <message>
        <location line="+1" />
        <source>≈ %1 today, %2</source>
        <translation>≈ %1 aujourd'hui, %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 has no date</source>
        <translation>%1 n'a pas de date</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 on %2 is dated after today</source>
        <translation>%1 du %2 est daté d'après aujourd'hui</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 on %2 is out of step with the readings before and after it</source>
        <translation>%1 du %2 ne s'accorde pas avec les relevés d'avant et d'après</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 on %2 is further from the readings around it than a car is driven</source>
        <translation>%1 du %2 est plus loin des relevés voisins qu'une voiture ne roule</translation>
    </message>
    <message>
        <location line="+14" />
        <source>likely due by %1, estimated</source>
        <translation>probablement à faire d'ici le %1, estimé</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../src/gui/widgets/printer.cpp" line="+202" />
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+3" />
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../src/core/setup/profile.cpp" line="-191" />
        <source>Fatal File Error. Unable to open files, or file CarInfo.Dat is corrupt or missing</source>
        <translation>Erreur de fichier fatale. Impossible d'ouvrir les fichiers, ou le fichier CarInfo.Dat est endommagé ou absent</translation>
    </message>
    <message>
        <location line="+156" />
        <source>Are you sure that the current mileage of your car is 0?</source>
        <translation>Le kilométrage actuel de votre voiture est-il vraiment 0&#x202f;?</translation>
    </message>
    <message>
        <location line="-146" />
        <source>The vehicle year you entered is not valid. Please select a year between 1900 and 2050</source>
        <translation>L'année du véhicule n'est pas valide. Veuillez choisir une année entre 1900 et 2050</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The vehicle description you entered is not valid. Please enter a longer description</source>
        <translation>La description du véhicule n'est pas valide. Veuillez saisir une description plus longue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The vehicle description you entered is not valid. It cannot contain a control character or any of the characters " \ / : * ? &lt; &gt; |. Please change vehicle description.</source>
        <translation>La description du véhicule n'est pas valide. Elle ne peut contenir ni caractère de contrôle ni aucun des caractères " \ /&#xa0;: *&#xa0;? &lt; &gt; |. Veuillez modifier la description du véhicule.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The vehicle description you entered is not valid. It cannot end with a blank or a period. Please change vehicle description.</source>
        <translation>La description du véhicule n'est pas valide. Elle ne peut pas se terminer par une espace ou un point. Veuillez modifier la description du véhicule.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error. Please change vehicle description.</source>
        <translation>Erreur de fichier. Veuillez modifier la description du véhicule.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane keeps at most 50 vehicles and 50 are set up. Please delete a vehicle before setting up a new one.</source>
        <translation>Torvane gère au plus 50 véhicules et 50 sont configurés. Veuillez supprimer un véhicule avant d'en configurer un nouveau.</translation>
    </message>
    <message>
        <location line="+121" />
        <source>Invalid Mileage. No commas, periods, or other characters allowed</source>
        <translation>Kilométrage non valide. Virgules, points et autres caractères interdits</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invalid Odometer. No commas, periods, or other characters allowed</source>
        <translation>Relevé du compteur non valide. Virgules, points et autres caractères interdits</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Are you sure that the current odometer reading of your car is 0?</source>
        <translation>Le relevé du compteur de votre voiture est-il vraiment 0&#x202f;?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>exists already</source>
        <translation>existe déjà</translation>
    </message>
</context>
<context>
    <name>RecordLine</name>
    <message>
        <location filename="../src/core/store/recordline.cpp" line="+321" />
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <location filename="../src/core/store/registry.cpp" line="+116" />
        <source>input past end of file</source>
        <translation>lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <location line="+21" />
        <source>date without closing #</source>
        <translation>date sans # de fermeture</translation>
    </message>
    <message>
        <location line="+5" />
        <source>bad date #%1#</source>
        <translation>date erronée #%1#</translation>
    </message>
    <message>
        <location line="+52" />
        <source>not a number: %1</source>
        <translation>pas un nombre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+10" />
        <source>value out of range: %1</source>
        <translation>valeur hors limites&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21" />
        <source>not a date: %1</source>
        <translation>pas une date&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>a field is missing</source>
        <translation>un champ manque</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/core/store/registry.cpp" line="+3" />
        <source>not a vehicle's line (year, description, mileage, gas log, maintenance log, file name, date)</source>
        <translation>pas une ligne de véhicule (année, description, kilométrage, journal des pleins, carnet d'entretien, nom de fichier, date)</translation>
    </message>
    <message>
        <location line="-41" />
        <location line="+48" />
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-45" />
        <source>"%1" is a file of the vehicle on line %2</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier du véhicule de la ligne %2</translation>
    </message>
    <message>
        <location line="+158" />
        <source>line %1: mileage out of range</source>
        <translation>ligne %1&#xa0;: kilométrage hors limites</translation>
    </message>
    <message>
        <location line="+22" />
        <source>no vehicle registered</source>
        <translation>aucun véhicule enregistré</translation>
    </message>
    <message>
        <location line="+4" />
        <source>more than %1 vehicles</source>
        <translation>plus de %1 véhicules</translation>
    </message>
    <message>
        <location line="+32" />
        <location filename="../src/core/store/registrychanges.cpp" line="+22" />
        <source>no such vehicle</source>
        <translation>véhicule inexistant</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/core/store/schedule.cpp" line="+179" />
        <source>line %1: a value does not fit its field</source>
        <translation>ligne %1&#xa0;: une valeur ne tient pas dans son champ</translation>
    </message>
    <message>
        <location filename="../src/core/store/estimated.cpp" line="+45" />
        <source>%1 is no catalogue item</source>
        <translation>%1 n'est pas une opération du catalogue</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <location filename="../src/core/app/selection.cpp" line="-126" />
        <source>&lt;Setup New Car&gt;</source>
        <translation>&lt;Configurer un nouveau véhicule&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>no such vehicle</source>
        <translation>véhicule inexistant</translation>
    </message>
    <message numerus="yes">
        <location line="+89" />
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SelectionWindow</name>
    <message>
        <location filename="../src/gui/app/selectionwindow.cpp" line="+33" />
        <source>Fatal Error. Could not access file. You may need to restore from backup.</source>
        <translation>Erreur fatale. Impossible d'accéder au fichier. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error: The selected vehicle is no longer in carinfo.dat. The list has been refreshed.</source>
        <translation>Erreur&#xa0;: le véhicule sélectionné ne figure plus dans carinfo.dat. La liste a été actualisée.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Please close the open vehicle first.</source>
        <translation>Veuillez d'abord fermer le véhicule ouvert.</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+4" />
        <source>Select Vehicle</source>
        <translation>Choisir un véhicule</translation>
    </message>
    <message>
        <location line="-1" />
        <source>To set up a new vehicle, select &lt;Setup New Car&gt;</source>
        <translation>Pour configurer un nouveau véhicule, choisissez &lt;Configurer un nouveau véhicule&gt;</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Program Options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Supprimer le véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Backup...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Remind me at login</source>
        <translation>Me prévenir à l'ouverture de session</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Error: Could not change the reminder at login. %1</source>
        <translation>Erreur&#xa0;: impossible de modifier le rappel à l'ouverture de session. %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Fatal Error: Could not open or find file carinfo.dat in the TVNDATA directory.</source>
        <translation>Erreur fatale&#xa0;: fichier carinfo.dat introuvable ou impossible à ouvrir dans le dossier TVNDATA.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Some lines of carinfo.dat cannot be used:

%1

Torvane never follows these lines and keeps them as they are; the other vehicles can be used. Delete Vehicle removes such a line alone and leaves the files it names as they are.</source>
        <translation>Certaines lignes de carinfo.dat ne peuvent pas être utilisées&#xa0;:

%1

Torvane ne suit jamais ces lignes et les garde telles quelles&#x202f;; les autres véhicules restent utilisables. «&#xa0;Supprimer le véhicule&#xa0;» retire une telle ligne seule et laisse intacts les fichiers qu'elle nomme.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>(line %1 of carinfo.dat cannot be used)</source>
        <translation>(la ligne %1 de carinfo.dat ne peut pas être utilisée)</translation>
    </message>
    <message>
        <location line="+84" />
        <source>“%1”, with its fuel and maintenance logs</source>
        <translation>«&#xa0;%1&#xa0;», avec son journal des pleins et son carnet d'entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>“%1”, with its fuel log</source>
        <translation>«&#xa0;%1&#xa0;», avec son journal des pleins</translation>
    </message>
    <message>
        <location line="+2" />
        <source>“%1”, with its maintenance log</source>
        <translation>«&#xa0;%1&#xa0;», avec son carnet d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>“%1”, with its service schedule</source>
        <translation>«&#xa0;%1&#xa0;», avec son plan d'entretien</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The data folder also holds copies of this vehicle's files that a sync service left beside them:

%1

Delete these copies too?</source>
        <translation>Le dossier de données contient aussi des copies des fichiers de ce véhicule qu'un service de synchronisation a laissées à côté&#xa0;:

%1

Supprimer aussi ces copies&#xa0;?</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Remove this line from carinfo.dat? The files it names are left as they are.</source>
        <translation>Retirer cette ligne de carinfo.dat&#x202f;? Les fichiers qu'elle nomme restent intacts.</translation>
    </message>
    <message>
        <location line="-153" />
        <source>Error: No item selected</source>
        <translation>Erreur&#xa0;: aucun élément sélectionné</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Fatal Error: Could not find or open file srcfile.txt in the TVNDATA directory.</source>
        <translation>Erreur fatale&#xa0;: fichier srcfile.txt introuvable ou impossible à ouvrir dans le dossier TVNDATA.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This line of carinfo.dat cannot be used, so it is not opened. Delete Vehicle removes the line alone and leaves the files it names as they are.</source>
        <translation>Cette ligne de carinfo.dat ne peut pas être utilisée&#x202f;; elle n'est donc pas ouverte. «&#xa0;Supprimer le véhicule&#xa0;» retire cette ligne seule et laisse intacts les fichiers qu'elle nomme.</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Error: You can't delete that!</source>
        <translation>Erreur&#xa0;: impossible de supprimer cet élément&#x202f;!</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Error: No item selected to delete</source>
        <translation>Erreur&#xa0;: aucun élément sélectionné à supprimer</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Are you SURE you want to delete the selected vehicle?</source>
        <translation>Voulez-vous VRAIMENT supprimer le véhicule sélectionné&#x202f;?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Are you REALLY SURE you want to delete the selected vehicle in the 'Select Vehicle' section?</source>
        <translation>Voulez-vous VRAIMENT supprimer le véhicule sélectionné dans la partie 'Choisir un véhicule'&#x202f;?</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Error: The vehicle was deleted, but not all of its files.</source>
        <translation>Erreur&#xa0;: le véhicule a été supprimé, mais pas tous ses fichiers.</translation>
    </message>
</context>
<context>
    <name>ServiceChange</name>
    <message>
        <location filename="../src/core/status/servicechange.cpp" line="-18" />
        <source>the schedule of %1</source>
        <translation>le programme d'entretien de %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the setup of %1</source>
        <translation>la configuration de %1</translation>
    </message>
</context>
<context>
    <name>ServiceDialog</name>
    <message>
        <location filename="../src/gui/status/servicedialog.cpp" line="+47" />
        <location line="+6" />
        <source>Service Update</source>
        <translation>Mise à jour de l'entretien</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service :</source>
        <translation>Opération&#xa0;:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Every:</source>
        <translation>Tous les&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Date/Mileage due:</source>
        <translation>Échéance date/kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Date/Odometer due:</source>
        <translation>Échéance date/kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Service performed at:</source>
        <translation>Entretien effectué à&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mileage:</source>
        <translation>Kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer:</source>
        <translation>Kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1):</source>
        <translation>Coût (%1)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: what the service cost</source>
        <translation>Facultatif&#xa0;: le coût de l'entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wait until due by mileage</source>
        <translation>Attendre l'échéance (kilométrage)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wait until due by odometer reading</source>
        <translation>Attendre l'échéance (kilométrage)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wait until due by date</source>
        <translation>Attendre l'échéance (date)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ignore/Reset to next due date/mileage</source>
        <translation>Ignorer/Reporter à la prochaine échéance (date/kilométrage)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ignore/Reset to next due date/odometer reading</source>
        <translation>Ignorer/Reporter à la prochaine échéance (date/kilométrage)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <location line="+71" />
        <source>Miles</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Miles</numerusform>
            <numerusform>Miles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Kilometres</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Kilomètres</numerusform>
            <numerusform>Kilomètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>Month(s)</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Mois</numerusform>
            <numerusform>Mois</numerusform>
        </translation>
    </message>
    <message>
        <location line="+61" />
        <source>The service</source>
        <translation>Entretien</translation>
    </message>
</context>
<context>
    <name>SetupPhases</name>
    <message>
        <location filename="../src/core/setup/phases.cpp" line="+122" />
        <source>Invalid Input. No commas, periods, or non-numeric data allowed.</source>
        <translation>Saisie non valide. Virgules, points et caractères non numériques interdits.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid month increment. Cannot be zero.</source>
        <translation>Intervalle en mois non valide. Il ne peut pas être nul.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invalid mileage increment. Too Small. The smallest interval is %1 miles.</source>
        <translation>Intervalle kilométrique non valide. Trop petit. L'intervalle minimal est de %1 miles.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid odometer reading increment. Too Small. The smallest interval is %1 km.</source>
        <translation>Intervalle kilométrique non valide. Trop petit. L'intervalle minimal est de %1 km.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid mileage. Cannot be greater than current mileage.</source>
        <translation>Kilométrage non valide. Il ne peut pas dépasser le kilométrage actuel.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid odometer reading. Cannot be greater than current odometer reading.</source>
        <translation>Relevé du compteur non valide. Il ne peut pas dépasser le relevé actuel.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid entry. Service item description is too short.</source>
        <translation>Saisie non valide. La description de l'opération est trop courte.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid entry. Service item description cannot contain a double quote (").</source>
        <translation>Saisie non valide. La description de l'opération ne peut pas contenir de guillemet double (").</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid Month/Year combination. Can't be greater than current date or less than 1900</source>
        <translation>Mois/année non valides. La date ne peut pas être postérieure à aujourd'hui ni antérieure à 1900</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <location filename="../src/gui/setup/setupscreen.cpp" line="+64" />
        <source>Example: the default setting for "Change oil and replace filter" is every 6 months or %1 miles; last serviced at %2 miles</source>
        <translation>Exemple&#xa0;: le réglage par défaut pour «&#xa0;Vidanger l'huile moteur et remplacer le filtre à huile&#xa0;» est tous les 6 mois ou %1 miles&#x202f;; dernier entretien à %2 miles</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Example: the default setting for "Change oil and replace filter" is every 6 months or %1 km; last serviced at %2 km</source>
        <translation>Exemple&#xa0;: le réglage par défaut pour «&#xa0;Vidanger l'huile moteur et remplacer le filtre à huile&#xa0;» est tous les 6 mois ou %1 km&#x202f;; dernier entretien à %2 km</translation>
    </message>
    <message>
        <location line="+4" />
        <source>To select or deselect service items, click the check box on the left of the service item. If an item is selected, you may enter a new value in the text box. Press the TAB key or click the mouse to move forward to the next text box. Note that both month and mileage increments are required. Do not use commas or decimal points. </source>
        <translation>Pour sélectionner ou désélectionner une opération d'entretien, cliquez sur la case à cocher à gauche de l'opération. Si une opération est sélectionnée, vous pouvez saisir une nouvelle valeur dans le champ. Appuyez sur TAB ou cliquez pour passer au champ suivant. Les intervalles en mois et en kilométrage sont tous deux obligatoires. N'utilisez ni virgules ni points décimaux. </translation>
    </message>
    <message>
        <location line="+6" />
        <source>To select or deselect service items, click the check box on the left of the service item. If an item is selected, you may enter a new value in the text box. Press the TAB key or click the mouse to move forward to the next text box. Note that both month and odometer reading increments are required. Do not use commas or decimal points. </source>
        <translation>Pour sélectionner ou désélectionner une opération d'entretien, cliquez sur la case à cocher à gauche de l'opération. Si une opération est sélectionnée, vous pouvez saisir une nouvelle valeur dans le champ. Appuyez sur TAB ou cliquez pour passer au champ suivant. Les intervalles en mois et en relevé du compteur sont tous deux obligatoires. N'utilisez ni virgules ni points décimaux. </translation>
    </message>
    <message>
        <location line="+13" />
        <source>Phase 1 -- Routine Maintenance Setup</source>
        <translation>Phase I -- Configuration de l'entretien courant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue Phase I Setup &gt;&gt;</source>
        <translation>&gt;&gt; Continuer la configuration Phase I &gt;&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Phase 1 -- Routine Inspection Setup</source>
        <translation>Phase I -- Configuration des contrôles courants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue with Phase II Setup &gt;&gt;</source>
        <translation>&gt;&gt; Continuer avec la configuration Phase II &gt;&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>- OR -</source>
        <translation>- OU -</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Inspect or replace front and rear brakes; Inspect all braking components</source>
        <translation>Contrôler ou remplacer les freins avant et arrière&#x202f;; contrôler tous les organes de freinage</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Phase II -- Other Maintenance Items Setup</source>
        <translation>Phase II -- Configuration des autres opérations d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue to Phase II Setup  &gt;&gt;</source>
        <translation>&gt;&gt; Passer à la configuration Phase III &gt;&gt;</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Phase III -- Fluid level checks setup</source>
        <translation>Phase III -- Configuration du contrôle des niveaux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue to Phase IV Setup &gt;&gt;</source>
        <translation>&gt;&gt; Passer à la configuration Phase IV &gt;&gt;</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Check wiper/washer fluid level every</source>
        <translation>Contrôler le niveau de lave-glace tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check power steering fluid level every</source>
        <translation>Contrôler le niveau de liquide de direction assistée tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check oil level every</source>
        <translation>Contrôler le niveau d'huile tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check antifreeze/coolant level every</source>
        <translation>Contrôler le niveau de liquide de refroidissement/antigel tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check transmission/differential fluid level every</source>
        <translation>Contrôler le niveau d'huile de boîte/de pont tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check brake/clutch fluid level every</source>
        <translation>Contrôler le niveau de liquide de frein/d'embrayage tous les</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phase IV -- Non Routine Maintenance Setup</source>
        <translation>Phase IV -- Configuration de l'entretien non courant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Finish Setup &gt;&gt;</source>
        <translation>&gt;&gt; Terminer la configuration &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Inspect or replace spark plug wires after every</source>
        <translation>Contrôler ou remplacer les câbles de bougies tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace distributor cap and rotor after every</source>
        <translation>Contrôler ou remplacer la tête et le rotor d'allumeur tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect emission system; replace PCV valve if necessary every</source>
        <translation>Contrôler le système antipollution&#x202f;; remplacer la soupape PCV si nécessaire tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace oxygen sensor after every </source>
        <translation>Remplacer la sonde lambda tous les </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace transmission fluid and filter every </source>
        <translation>Vidanger l'huile de boîte et remplacer le filtre tous les </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace thermostat every</source>
        <translation>Remplacer le thermostat tous les</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clean and repack front and/or rear wheel bearings every </source>
        <translation>Nettoyer et regraisser les roulements de roue avant et/ou arrière tous les </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check/replace drivebelts and hoses every</source>
        <translation>Contrôler/remplacer les courroies d'accessoires et les durites tous les</translation>
    </message>
    <message>
        <location line="+57" />
        <source>TVN - Setup</source>
        <translation>TVN - Configuration</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Units of this vehicle:</source>
        <translation>Unités de ce véhicule&#xa0;:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Units of this vehicle</source>
        <translation>Unités de ce véhicule</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Get advice on these items...</source>
        <translation>Conseils sur ces opérations...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Leave the setup of this vehicle? It stays on the list with its estimated schedule; Modify Setup changes it later.</source>
        <translation>Quitter la configuration de ce véhicule&#x202f;? Il reste dans la liste avec son programme d'entretien estimé&#x202f;; «&#xa0;Modifier la configuration&#xa0;» permet de le changer plus tard.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Leave Modify Setup? The other changes made on these screens are dropped; the change of units stays, as it was stored when you confirmed it.</source>
        <translation>Quitter la modification de la configuration&#x202f;? Les autres changements faits sur ces écrans sont abandonnés&#x202f;; le changement d'unités reste, car il a été enregistré lorsque vous l'avez confirmé.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave Modify Setup? The changes made on these screens are dropped.</source>
        <translation>Quitter la modification de la configuration&#x202f;? Les changements faits sur ces écrans sont abandonnés.</translation>
    </message>
    <message>
        <location line="+70" />
        <source>SERVICE ITEM</source>
        <translation>OPÉRATION D'ENTRETIEN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Increment (Months)</source>
        <translation>Intervalle (mois)</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+140" />
        <source>Increment (Miles)</source>
        <translation>Intervalle (miles)</translation>
    </message>
    <message>
        <location line="-138" />
        <location line="+140" />
        <source>Last Serviced (Mileage)</source>
        <translation>Dernier entretien (kilométrage)</translation>
    </message>
    <message>
        <location line="-138" />
        <source>Date Last Serviced (mm/yyyy)</source>
        <translation>Date du dernier entretien (mm/aaaa)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your own service item</source>
        <translation>Votre propre opération d'entretien</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1, description</source>
        <translation>%1, description</translation>
    </message>
    <message>
        <location line="+47" />
        <source>You must go through all of the setup screens to save your modifications.</source>
        <translation>Vous devez parcourir tous les écrans de configuration pour enregistrer vos modifications.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>Increment (km)</source>
        <translation>Intervalle (km)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Last Serviced (Odometer)</source>
        <translation>Dernier entretien (kilométrage)</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1, interval in months</source>
        <translation>%1, intervalle en mois</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, interval in miles</source>
        <translation>%1, intervalle en miles</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1, interval in kilometres</source>
        <translation>%1, intervalle en kilomètres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, mileage when last serviced</source>
        <translation>%1, kilométrage du dernier entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1, odometer reading when last serviced</source>
        <translation>%1, relevé du compteur au dernier entretien</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1, month when last serviced</source>
        <translation>%1, mois du dernier entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, year when last serviced</source>
        <translation>%1, année du dernier entretien</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Show the fuel economy of this vehicle as %1 from now on?</source>
        <translation>Afficher désormais la consommation de ce véhicule en %1&#x202f;?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change this vehicle to %1? Every odometer reading, interval and fuel-up stored for it is converted now, and boxes you changed on this screen show the stored values again.</source>
        <translation>Passer ce véhicule en %1&#x202f;? Chaque relevé du compteur, intervalle et plein enregistré pour lui est converti maintenant, et les champs modifiés sur cet écran reprennent les valeurs enregistrées.</translation>
    </message>
    <message>
        <location filename="../src/gui/setup/setupscreen.h" line="+56" />
        <source>-OR-</source>
        <translation>-OU-</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../src/gui/app/splashscreen.cpp" line="+21" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep your car running forever! (almost)</source>
        <translation>Faites durer votre voiture éternellement&#x202f;! (ou presque)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/gui/app/startup.cpp" line="+26" />
        <source>an unknown date</source>
        <translation>une date inconnue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These data files are marked as in use by Torvane on the computer "%1" since %2.

If Torvane is not running there now (the mark may have come along with the files), you can take them over. If it is running there, two copies would overwrite each other's entries.

Take over the data files?</source>
        <translation>Ces fichiers de données sont marqués comme utilisés par Torvane sur l'ordinateur «&#xa0;%1&#xa0;» depuis %2.

Si Torvane ne tourne pas actuellement sur cet ordinateur (la marque a pu accompagner les fichiers), vous pouvez les reprendre. S'il y tourne, les deux copies écraseraient mutuellement leurs entrées.

Reprendre les fichiers de données&#x202f;?</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Torvane is already running with these data files. Please use the Torvane window that is already open.</source>
        <translation>Torvane est déjà ouvert avec ces fichiers de données. Veuillez utiliser la fenêtre de Torvane déjà ouverte.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane cannot start: it cannot keep a second copy of itself from using these data files at the same time.
%1</source>
        <translation>Torvane ne peut pas démarrer&#xa0;: il ne peut pas empêcher une seconde copie de lui-même d'utiliser ces fichiers de données en même temps.
%1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/gui/widgets/controls.cpp" line="+415" />
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>UnitChange</name>
    <message>
        <location filename="../src/core/setup/unitchange.cpp" line="-225" />
        <source>%1 (the prices and partial fill-ups it holds would not follow the new units; restore it from a backup first)</source>
        <translation>%1 (les prix et les pleins partiels qu'il contient ne suivraient pas les nouvelles unités&#x202f;; restaurez-le d'abord depuis une sauvegarde)</translation>
    </message>
    <message>
        <location line="+41" />
        <source>%1: %2 %3 -&gt; %4 %5</source>
        <translation>%1&#xa0;: %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <location line="+10" />
        <source>

These service intervals become round numbers in the new units:
</source>
        <translation>

Ces intervalles d'entretien deviennent des nombres ronds dans les nouvelles unités&#xa0;:
</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a reading is too large for the new units</source>
        <translation>une valeur est trop grande pour les nouvelles unités</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+30" />
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="-20" />
        <source>the vehicle is not registered</source>
        <translation>le véhicule n'est pas enregistré</translation>
    </message>
    <message>
        <location line="+146" />
        <source>Error. The units could not be changed, and nothing was changed: %1</source>
        <translation>Erreur. Les unités n'ont pas pu être changées, rien n'a été modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../src/core/store/units.cpp" line="+207" />
        <source>Miles, imperial gallons (MPG)</source>
        <translation>Miles, gallons impériaux (MPG)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Kilometres, litres (L/100 km)</source>
        <translation>Kilomètres, litres (L/100 km)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres, litres (km/L)</source>
        <translation>Kilomètres, litres (km/L)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Miles, US gallons (MPG)</source>
        <translation>Miles, gallons US (MPG)</translation>
    </message>
    <message>
        <location line="+53" />
        <source>unknown units "%1", "%2"</source>
        <translation>unités inconnues «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+89" />
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <location line="+6" />
        <source>L/100 km</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>km/L</source>
        <translation>km/L</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MPG (imp.)</source>
        <translation>MPG (imp.)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MPG</source>
        <translation>MPG</translation>
    </message>
</context>
<context>
    <name>UpdateChecks</name>
    <message>
        <location filename="../src/core/status/updatechecks.cpp" line="+28" />
        <source>Invalid Input -- No commas, periods, or non-numeric data permitted.</source>
        <translation>Saisie non valide -- Virgules, points et caractères non numériques interdits.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invalid Input -- Please enter the service mileage.</source>
        <translation>Saisie non valide -- Saisissez le kilométrage de l'entretien.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid Input -- Please enter the service odometer reading.</source>
        <translation>Saisie non valide -- Saisissez le relevé du compteur de l'entretien.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid Input -- The service mileage is too large.</source>
        <translation>Saisie non valide -- Le kilométrage de l'entretien est trop grand.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid Input -- The service odometer reading is too large.</source>
        <translation>Saisie non valide -- Le relevé du compteur de l'entretien est trop grand.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid Input -- The service date is not a valid date. Use mm-dd-yy format.</source>
        <translation>Saisie non valide -- La date de l'entretien n'est pas valide. Utilisez le format mm-jj-aa.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>You entered a mileage greater than your current mileage. Is this correct?</source>
        <translation>Vous avez saisi un kilométrage supérieur au kilométrage actuel. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading greater than your current odometer reading. Is this correct?</source>
        <translation>Vous avez saisi un relevé du compteur supérieur au relevé actuel. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a mileage significantly less than the current mileage. Is this correct?</source>
        <translation>Vous avez saisi un kilométrage nettement inférieur au kilométrage actuel. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading significantly less than the current odometer reading. Is this correct?</source>
        <translation>Vous avez saisi un relevé du compteur nettement inférieur au relevé actuel. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a date ahead of the current date. Is this correct?</source>
        <translation>Vous avez saisi une date postérieure à aujourd'hui. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You are entering a date that is over two months old. Is this correct?</source>
        <translation>Vous saisissez une date de plus de deux mois. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Error. No periods, commas, or other non-numeric input allowed</source>
        <translation>Erreur. Points, virgules et autres caractères non numériques interdits</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. Please enter the new mileage.</source>
        <translation>Erreur. Saisissez le nouveau kilométrage.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error. Please enter the new odometer reading.</source>
        <translation>Erreur. Saisissez le nouveau relevé du compteur.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>You entered an update mileage less than your current mileage. This could confuse your maintenance settings.  Do you still want to continue?</source>
        <translation>Vous avez saisi un kilométrage inférieur au kilométrage actuel. Cela pourrait fausser vos réglages d'entretien.  Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You entered an update odometer reading less than your current odometer reading. This could confuse your maintenance settings.  Do you still want to continue?</source>
        <translation>Vous avez saisi un relevé du compteur inférieur au relevé actuel. Cela pourrait fausser vos réglages d'entretien.  Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The current mileage %1 is replaced by %2.</source>
        <translation>Le kilométrage actuel %1 est remplacé par %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The current odometer reading %1 is replaced by %2.</source>
        <translation>Le relevé actuel du compteur %1 est remplacé par %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You entered a substantially higher mileage. Is this correct?</source>
        <translation>Vous avez saisi un kilométrage nettement plus élevé. Est-ce correct&#x202f;?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You entered a substantially higher odometer reading. Is this correct?</source>
        <translation>Vous avez saisi un relevé du compteur nettement plus élevé. Est-ce correct&#x202f;?</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <location filename="../src/core/store/vehiclefiles.cpp" line="+67" />
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" names a folder, not a file</source>
        <translation>«&#xa0;%1&#xa0;» désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a path, not a plain file name</source>
        <translation>«&#xa0;%1&#xa0;» est un chemin, pas un simple nom de fichier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file name "%1" holds a control character</source>
        <translation>le nom de fichier «&#xa0;%1&#xa0;» contient un caractère de contrôle</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the file name "%1" is not readable text</source>
        <translation>le nom de fichier «&#xa0;%1&#xa0;» n'est pas un texte lisible</translation>
    </message>
    <message>
        <location line="+14" />
        <source>the file name "%1" is longer than %2 characters</source>
        <translation>le nom de fichier «&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
    <message>
        <location line="+14" />
        <source>"%1" is the name of one of Torvane's own files</source>
        <translation>«&#xa0;%1&#xa0;» est le nom de l'un des fichiers de Torvane</translation>
    </message>
    <message>
        <location filename="../src/core/store/registry.cpp" line="-217" />
        <location filename="../src/core/store/vehiclefiles.cpp" line="+6" />
        <source>the vehicle's file name is refused: %1</source>
        <translation>le nom de fichier du véhicule est refusé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/procedures.cpp" line="+12" />
        <source>Fatal file system error. The file you tried to access is corrupt or missing. You may have exited the program improperly. Please restore from backup, or delete this vehicle and set it up again.</source>
        <translation>Erreur fatale du système de fichiers. Le fichier demandé est endommagé ou absent. Le programme a peut-être été mal fermé. Restaurez une sauvegarde, ou supprimez ce véhicule et configurez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Fatal Error. Could not write to vehicle information file.</source>
        <translation>Erreur fatale. Impossible d'écrire dans le fichier d'informations du véhicule.</translation>
    </message>
</context>
<context>
    <name>VehicleSession</name>
    <message>
        <location filename="../src/core/status/vehiclesession.cpp" line="+35" />
        <source>no vehicle "%1"</source>
        <translation>aucun véhicule «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+9" />
        <source>mileage "%1" is not a number</source>
        <translation>le kilométrage «&#xa0;%1&#xa0;» n'est pas un nombre</translation>
    </message>
    <message>
        <location line="+31" />
        <source>a due mileage is beyond the largest number Torvane keeps</source>
        <translation>un kilométrage d'échéance dépasse le plus grand nombre que Torvane conserve</translation>
    </message>
</context>
<context>
    <name>VehicleWindow</name>
    <message>
        <location filename="../src/gui/status/vehiclewindow.cpp" line="+49" />
        <source>Fatal Error: Needed files are probably missing. You may need to restore from a backup.</source>
        <translation>Erreur fatale&#xa0;: des fichiers nécessaires manquent probablement. Vous devrez peut-être restaurer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Error. No item selected. Please click on an item first.</source>
        <translation>Erreur. Aucune opération sélectionnée. Cliquez d'abord sur une opération.</translation>
    </message>
    <message>
        <location line="+61" />
        <source>last service estimated at setup</source>
        <translation>dernier entretien estimé lors de la configuration</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 (%2)</source>
        <comment>a due row and its class</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2</source>
        <comment>a due row's class, then the row</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1, %2</source>
        <comment>a due row, then that its last service was estimated</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+67" />
        <location line="+110" />
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="-62" />
        <source>Add entry to maintenance log</source>
        <translation>Ajouter une entrée au carnet d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Maintenance Log</source>
        <translation>Voir/Imprimer le carnet d'entretien</translation>
    </message>
    <message>
        <location line="+2" />
        <source>View/Print Costs</source>
        <translation>Voir/Imprimer les dépenses</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Modify Setup</source>
        <translation>Modifier la configuration</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export the schedule with its due values as a CSV file</source>
        <translation>Exporter le programme d'entretien avec ses échéances dans un fichier CSV</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calendar...</source>
        <translation>Agenda...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write the due dates as a file for your calendar</source>
        <translation>Écrire les échéances dans un fichier pour votre agenda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HELP!</source>
        <translation>AIDE&#x202f;!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Menu</source>
        <translation>Retour à la liste des véhicules</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Service Notice</source>
        <translation>Avis d'entretien</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service status picture</source>
        <translation>Image de l'état d'entretien</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Due by Date:</source>
        <translation>À faire selon la date&#xa0;:</translation>
    </message>
    <message>
        <location line="+30" />
        <source>To update: double-click item, or select item and press:</source>
        <translation>Pour mettre à jour&#xa0;: double-cliquez sur l'opération, ou sélectionnez-la et cliquez sur&#xa0;:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Vehicle Service Information</source>
        <translation>Informations d'entretien du véhicule</translation>
    </message>
    <message>
        <location line="+121" />
        <source>cannot be read as a picture</source>
        <translation>illisible en tant qu'image</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Readings left out of the estimate:
%1</source>
        <translation>Relevés écartés de l'estimation&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Mileage last updated on:</source>
        <translation>Kilométrage mis à jour le&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer last updated on:</source>
        <translation>Kilométrage mis à jour le&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Current Mileage</source>
        <translation>Kilométrage actuel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer</source>
        <translation>Kilométrage actuel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gas Mileage</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Current Gas Mileage:</source>
        <translation>Consommation actuelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Current Economy:</source>
        <translation>Consommation actuelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Fuel Use:</source>
        <translation>Consommation actuelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average Gas Mileage:</source>
        <translation>Consommation moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Average Economy:</source>
        <translation>Consommation moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average Fuel Use:</source>
        <translation>Consommation moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Gas Mileage is:</source>
        <translation>Consommation&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy is:</source>
        <translation>Consommation&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use is:</source>
        <translation>Consommation&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Gas Usage</source>
        <translation>Mettre à jour les pleins</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Fuel Usage</source>
        <translation>Mettre à jour les pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Gas Log</source>
        <translation>Voir/Imprimer le journal des pleins</translation>
    </message>
    <message>
        <location line="+0" />
        <source>View/Print Fuel Log</source>
        <translation>Voir/Imprimer le journal des pleins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due by Mileage:</source>
        <translation>À faire selon le kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Due by Odometer:</source>
        <translation>À faire selon le kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service Due By Mileage</source>
        <translation>À faire selon le kilométrage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Service Due By Odometer</source>
        <translation>À faire selon le kilométrage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service Due By Date</source>
        <translation>À faire selon la date</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Update the item picked in %1</source>
        <translation>Mettre à jour l'opération choisie dans %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update the current mileage</source>
        <translation>Mettre à jour le kilométrage actuel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update the odometer reading</source>
        <translation>Mettre à jour le relevé du compteur</translation>
    </message>
    <message>
        <location line="+82" />
        <source>%1 %2, %3 %4, %5 %6</source>
        <comment>counts of the overdue, due and due soon items</comment>
        <translation>%1 %2, %3 %4, %5 %6</translation>
    </message>
    <message>
        <location line="+190" />
        <source>Write the due dates for your calendar</source>
        <translation>Écrire les échéances pour votre agenda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 due dates.ics</source>
        <translation>%1 échéances.ics</translation>
    </message>
    <message>
        <location line="+1" />
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error: The calendar could not be written. Nothing was written.
%1</source>
        <translation>Erreur&#xa0;: l'agenda n'a pas pu être écrit. Rien n'a été écrit.
%1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The due dates were written to %1. Import the file into your calendar; importing it again later moves the events instead of adding them twice.</source>
        <translation>Les échéances ont été écrites dans %1. Importez le fichier dans votre agenda&#xa0;; l'importer à nouveau plus tard déplace les événements au lieu de les doubler.</translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <location filename="../src/gui/widgets/controls.cpp" line="-243" />
        <source>%1 — Torvane</source>
        <translation>%1 — Torvane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 — %2 — Torvane</source>
        <translation>%1 — %2 — Torvane</translation>
    </message>
</context>
<context>
    <name>transfer::ImportPreviewDialog</name>
    <message>
        <location filename="../src/gui/transfer/importpreviewdialog.cpp" line="+37" />
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <source>fuel log</source>
        <translation>journal des pleins</translation>
    </message>
    <message>
        <location line="-6" />
        <location line="+7" />
        <source>maintenance log</source>
        <translation>carnet d'entretien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>table of costs</source>
        <translation>tableau des coûts</translation>
    </message>
    <message>
        <location line="+3" />
        <source>schedule</source>
        <translation>programme d'entretien</translation>
    </message>
    <message>
        <location line="+8" />
        <source>1 fuel-up</source>
        <translation>1 plein</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n fuel-ups</source>
        <translation>
            <numerusform>%n pleins</numerusform>
            <numerusform>%n pleins</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrées</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n rows</source>
        <translation>
            <numerusform>%n lignes</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+27" />
        <source>Error: The %1 could not be exported. %2</source>
        <translation>Erreur&#xa0;: le %1 n'a pas pu être exporté. %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Export the %1</source>
        <translation>Exporter le %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error: The %1 could not be exported. Nothing was written.
%2</source>
        <translation>Erreur&#xa0;: le %1 n'a pas pu être exporté. Rien n'a été écrit.
%2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The %1 was exported to %2</source>
        <translation>Le %1 a été exporté vers %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Take back the last import: remove the %1 it added to the %2?</source>
        <translation>Annuler la dernière importation&#xa0;: retirer du %2 ce qu'elle y a ajouté (%1)&#x202f;?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error: The import was not taken back. %1</source>
        <translation>Erreur&#xa0;: l'importation n'a pas été annulée. %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The last import was taken back: the %1 is as it was before it.</source>
        <translation>La dernière importation a été annulée&#xa0;: le %1 est revenu à son état antérieur.</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+26" />
        <source>Import into the %1</source>
        <translation>Importer dans le %1</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Error: Nothing can be imported. %1</source>
        <translation>Erreur&#xa0;: rien ne peut être importé. %1</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Import “%1” into the %2</source>
        <translation>Importer «&#xa0;%1&#xa0;» dans le %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: %2</source>
        <comment>a column's number, then its heading</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+170" />
        <source>(choose)</source>
        <translation>(choisir)</translation>
    </message>
    <message>
        <location line="-169" />
        <source>Day first (31.12.2026)</source>
        <translation>Jour en premier (31.12.2026)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Month first (12/31/2026)</source>
        <translation>Mois en premier (12/31/2026)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Dates:</source>
        <translation>Dates&#xa0;:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rows of:</source>
        <translation>Lignes de&#xa0;:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the price per US gallon</source>
        <translation>le prix au gallon US</translation>
    </message>
    <message>
        <location line="+0" />
        <source>the price per imperial gallon</source>
        <translation>le prix au gallon impérial</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the price per litre</source>
        <translation>le prix au litre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the total paid</source>
        <translation>le montant payé</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;LINE|&lt;DATE        |&lt;MILEAGE  |&lt;GALLONS|&lt;MPG   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE        |&lt;KILOMÉTR.|&lt;GALLONS|&lt;MPG   |&lt;PLEIN|&lt;PRIX|&lt;TOTAL</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;MILEAGE  |&lt;IMP GAL|&lt;MPG (imp.)   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE        |&lt;KILOMÉTR.|&lt;GAL IMP|&lt;MPG (imp.)   |&lt;PLEIN|&lt;PRIX|&lt;TOTAL</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;ODOMETER  |&lt;LITRES|&lt;L/100 km   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE        |&lt;KILOMÉTR. |&lt;LITRES|&lt;L/100 km   |&lt;PLEIN|&lt;PRIX|&lt;TOTAL</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;ODOMETER  |&lt;LITRES|&lt;km/L   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE        |&lt;KILOMÉTR. |&lt;LITRES|&lt;km/L   |&lt;PLEIN|&lt;PRIX|&lt;TOTAL</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&lt;LINE|&lt;DATE         |&lt;MILEAGE      |&lt;DESCRIPTION|&lt;COST</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE         |&lt;KILOMÉTRAGE  |&lt;DESCRIPTION|&lt;COÛT</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE         |&lt;ODOMETER      |&lt;DESCRIPTION|&lt;COST</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;LIGNE|&lt;DATE         |&lt;KILOMÉTRAGE   |&lt;DESCRIPTION|&lt;COÛT</translation>
    </message>
    <message>
        <location line="+9" />
        <source>&lt;LINE|&lt;REASON</source>
        <translation>&lt;LIGNE|&lt;MOTIF</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Rows to add:</source>
        <translation>Lignes à ajouter&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rows to check, which the fuel-up dialog would ask about (added while ticked):</source>
        <translation>Lignes à vérifier, sur lesquelles la saisie d'un plein poserait une question (ajoutées si cochées)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rows refused:</source>
        <translation>Lignes refusées&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notes:</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Column for date:</source>
        <translation>Colonne de la date&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column for odometer:</source>
        <translation>Colonne du kilométrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Column for gallons:</source>
        <translation>Colonne des gallons&#xa0;:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Column for imperial gallons:</source>
        <translation>Colonne des gallons impériaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column for litres:</source>
        <translation>Colonne des litres&#xa0;:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Column for description:</source>
        <translation>Colonne de la description&#xa0;:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 to add, %2 refused.</source>
        <translation>%1 à ajouter&#x202f;; refusées&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source> %1 to check.</source>
        <translation> %1 à vérifier.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The tank was full at the log's start, %1 on %2</source>
        <translation>Le réservoir était plein au début du journal des pleins (%1 le %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Column “%1” holds:</source>
        <translation>La colonne «&#xa0;%1&#xa0;» contient&#xa0;:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>full, one missed before</source>
        <translation>complet, un plein oublié avant</translation>
    </message>
    <message>
        <location line="+0" />
        <source>partial, one missed before</source>
        <translation>partiel, un plein oublié avant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>full</source>
        <translation>complet</translation>
    </message>
    <message>
        <location line="+0" />
        <source>partial</source>
        <translation>partiel</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>... and %n more rows refused</source>
        <translation>
            <numerusform>... et %n autres lignes refusées</numerusform>
            <numerusform>... et %n autres lignes refusées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23" />
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Error: Nothing was imported. %1</source>
        <translation>Erreur&#xa0;: rien n'a été importé. %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 added to the %2.</source>
        <translation>Ajouté(s) au %2&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ui::EntryDialog</name>
    <message>
        <location filename="../src/gui/widgets/entrydialog.cpp" line="+30" />
        <source>Pick the date from a calendar</source>
        <translation>Choisir la date dans un calendrier</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Error. That day is not in the calendar. Type the date as %1.</source>
        <translation>Erreur. Ce jour n'existe pas dans le calendrier. Saisissez la date sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>ui::LogViewer</name>
    <message>
        <location filename="../src/gui/widgets/logviewer.cpp" line="+69" />
        <source>Show only rows with:</source>
        <translation>N'afficher que les lignes contenant&#xa0;:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A word, a figure or a date of the rows to show</source>
        <translation>Un mot, un nombre ou une date des lignes à afficher</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Delete Entry</source>
        <translation>Supprimer l'entrée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Undo Import</source>
        <translation>Annuler l'importation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Screen</source>
        <translation>Retour à l'écran principal</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Error: No item selected to delete</source>
        <translation>Erreur&#xa0;: aucun élément sélectionné à supprimer</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The entry of %1, odometer reading %2</source>
        <translation>L'entrée du %1, compteur à %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Are you sure you want to delete the selected entry?</source>
        <translation>Voulez-vous vraiment supprimer l'entrée sélectionnée&#x202f;?</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Make sure printer is ready to print, then press OK</source>
        <translation>Vérifiez que l'imprimante est prête, puis cliquez sur OK</translation>
    </message>
</context>
</TS>
