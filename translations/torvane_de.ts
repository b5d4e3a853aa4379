<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/app/aboutdialog.cpp" line="+19" />
        <source>About Torvane</source>
        <translation>Über Torvane</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane logo</source>
        <translation>Torvane-Logo</translation>
    </message>
    <message>
        <location line="+7" />
        <source>A comprehensive, customizable, easy to use,  auto maintenance software system. Helps you maintain your vehicle so that you can keep it running (almost) forever.</source>
        <translation>Ein umfassendes, anpassbares und einfach zu bedienendes Programm für die Fahrzeugwartung. Es hilft Ihnen, Ihr Fahrzeug so zu pflegen, dass es (fast) ewig läuft.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Warning: Not responsible for suitability of this program for its intended application ...</source>
        <translation>Warnung: Keine Gewähr für die Eignung dieses Programms für den vorgesehenen Zweck ...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+11" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The language changes when Torvane starts again.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Torvane.</translation>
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
        <translation>er ist ausgeblendet (Hidden=true)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it is switched off (X-GNOME-Autostart-enabled=false)</source>
        <translation>er ist ausgeschaltet (X-GNOME-Autostart-enabled=false)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>it runs only on other desktops (OnlyShowIn=%1)</source>
        <translation>er läuft nur in anderen Arbeitsumgebungen (OnlyShowIn=%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it does not run on this desktop (NotShowIn=%1)</source>
        <translation>er läuft nicht in dieser Arbeitsumgebung (NotShowIn=%1)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>its program %1 is not installed (TryExec)</source>
        <translation>sein Programm %1 ist nicht installiert (TryExec)</translation>
    </message>
    <message>
        <location line="+34" />
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+42" />
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be removed</source>
        <translation>kann nicht entfernt werden</translation>
    </message>
    <message>
        <location line="+26" />
        <source>the desktop would not run it: %1</source>
        <translation>die Arbeitsumgebung würde ihn nicht ausführen: %1</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/core/backup/backupdir.cpp" line="+38" />
        <source>cannot make a fresh folder</source>
        <translation>ein neuer Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+12" />
        <source>not a readable folder</source>
        <translation>kein lesbarer Ordner</translation>
    </message>
    <message>
        <location line="+194" />
        <source>The previous backup in %1 is unchanged.</source>
        <translation>Die vorherige Datensicherung in %1 ist unverändert.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>cannot be given the backup folder's permissions</source>
        <translation>kann die Zugriffsrechte des Sicherungsordners nicht erhalten</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be copied</source>
        <translation>kann nicht kopiert werden</translation>
    </message>
    <message>
        <location line="+91" />
        <source>(Must have a FULL path name, e.g. /media/usb/TVNBACKUP)</source>
        <translation>(Muss ein VOLLSTÄNDIGER Pfad sein, z. B. /media/usb/TVNBACKUP)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error: Backup directory must be a complete path (for example: /media/usb/TVNBACKUP)</source>
        <translation>Fehler: Der Sicherungsordner muss ein vollständiger Pfad sein (zum Beispiel: /media/usb/TVNBACKUP)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>is not the data folder in use; a backup copies only from there</source>
        <translation>ist nicht der verwendete Datenordner; eine Datensicherung kopiert nur von dort</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the vehicle registry is missing or not an ordinary file; nothing was backed up</source>
        <translation>das Fahrzeugverzeichnis fehlt oder ist keine gewöhnliche Datei; es wurde nichts gesichert</translation>
    </message>
    <message>
        <location line="+28" />
        <source>A backup to %1 was stopped after it had been written whole; it has now been put in place.</source>
        <translation>Eine Datensicherung nach %1 wurde angehalten, nachdem sie vollständig geschrieben war; sie ist jetzt an ihre Stelle gesetzt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A backup to %1 was stopped before it was complete; the unfinished copy was removed and the previous backup there is unchanged.</source>
        <translation>Eine Datensicherung nach %1 wurde vor ihrem Abschluss angehalten; die unvollständige Kopie wurde entfernt, die vorherige Datensicherung dort ist unverändert.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>A backup to %1 was stopped part way, and could not be finished now: %2</source>
        <translation>Eine Datensicherung nach %1 wurde mittendrin angehalten und konnte jetzt nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <location line="+90" />
        <source>%1: the backup directory is the data folder %2 or lies inside it (links followed); a backup must be kept elsewhere.</source>
        <translation>%1: Der Sicherungsordner ist der Datenordner %2 oder liegt darin (Verknüpfungen aufgelöst); eine Datensicherung muss an einem anderen Ort liegen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: a restore keeps the files it replaced in this folder, and a backup there would overwrite them; a backup must be kept elsewhere.</source>
        <translation>%1: In diesem Ordner bewahrt eine Wiederherstellung die ersetzten Dateien auf, und eine Datensicherung dort würde sie überschreiben; eine Datensicherung muss an einem anderen Ort liegen.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1: this is the home folder or a folder that holds it; a backup there would lie among the owner's own files. Choose a folder of its own, such as %2.</source>
        <translation>%1: Dies ist der persönliche Ordner oder ein Ordner, der ihn enthält; eine Datensicherung läge dort zwischen Ihren eigenen Dateien. Wählen Sie einen eigenen Ordner, etwa %2.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1: the folder holds files but no earlier backup (no %2); a backup goes into an empty folder or one that holds an earlier backup.</source>
        <translation>%1: Der Ordner enthält Dateien, aber keine frühere Datensicherung (keine %2); eine Datensicherung kommt in einen leeren Ordner oder in einen, der eine frühere Datensicherung enthält.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>is not the data folder in use; a restore writes only there</source>
        <translation>ist nicht der verwendete Datenordner; eine Wiederherstellung schreibt nur dorthin</translation>
    </message>
    <message>
        <location line="+8" />
        <source>is the data folder or a rescue folder</source>
        <translation>ist der Datenordner oder ein Ordner mit geretteten Dateien</translation>
    </message>
    <message>
        <location line="+16" />
        <source>%1
The backup's vehicle registry cannot be read whole; nothing was restored.</source>
        <translation>%1
Das Fahrzeugverzeichnis der Datensicherung kann nicht vollständig gelesen werden; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>not an ordinary file (a link, a pipe or a device); nothing was restored</source>
        <translation>keine gewöhnliche Datei (eine Verknüpfung, eine Pipe oder ein Gerät); es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <location line="+26" />
        <source>cannot make the folder for the replaced files</source>
        <translation>der Ordner für die ersetzten Dateien kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/backup/backupdialog.cpp" line="+25" />
        <source>Error: Invalid number of days between backup.</source>
        <translation>Fehler: Ungültige Anzahl von Tagen zwischen den Datensicherungen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The backup FAILED. Make sure your drive and directory settings are correct.</source>
        <translation>Die Datensicherung ist FEHLGESCHLAGEN. Prüfen Sie, ob Laufwerk und Ordner richtig eingestellt sind.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: Backup directory cannot contain a double quote (").</source>
        <translation>Fehler: Der Sicherungsordner darf kein doppeltes Anführungszeichen (") enthalten.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>Backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>It's a good idea to periodically back up the program's data files.</source>
        <translation>Es ist ratsam, die Datendateien des Programms regelmäßig zu sichern.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You may accept the backup settings below, or modify them. For no backup reminder, uncheck the check box below. Make sure you save your new settings by pressing the 'Save Settings' button.</source>
        <translation>Sie können die Sicherungseinstellungen unten übernehmen oder ändern. Wenn Sie keine Erinnerung an die Datensicherung wünschen, entfernen Sie das Häkchen im Kontrollkästchen unten. Speichern Sie Ihre neuen Einstellungen unbedingt mit der Schaltfläche 'Einstellungen speichern'.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup Options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last backup reminder was on:</source>
        <translation>Letzte Sicherungserinnerung am:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Remind me to backup after every</source>
        <translation>An die Datensicherung erinnern alle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Backup files to:</source>
        <translation>Dateien sichern nach:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the folder to back up to</source>
        <translation>Ordner für die Datensicherung wählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup files to</source>
        <translation>Dateien sichern nach</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Press 'Save Settings' or 'Backup Now' to save your backup settings.</source>
        <translation>Klicken Sie auf 'Einstellungen speichern' oder 'Jetzt sichern', um Ihre Sicherungseinstellungen zu speichern.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>BACKUP NOW!</source>
        <translation>JETZT SICHERN!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Exit Backup</source>
        <translation>Sicherung schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Days between backup reminders</source>
        <translation>Tage zwischen den Erinnerungen an die Datensicherung</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Last backup reminder was on: %1</source>
        <translation>Letzte Sicherungserinnerung am: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Error: Backup settings could not be saved.</source>
        <translation>Fehler: Die Sicherungseinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Backup Settings Saved. Would you like to backup now?</source>
        <translation>Sicherungseinstellungen gespeichert. Möchten Sie jetzt eine Datensicherung machen?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Please insert your backup disk into the drive. If the backup directory does not exist, it will be created.</source>
        <translation>Bitte legen Sie Ihren Sicherungsdatenträger ein bzw. schließen Sie ihn an. Wenn der Sicherungsordner nicht existiert, wird er angelegt.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Backup completed successfully</source>
        <translation>Datensicherung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Back up to %1?

This folder is named by the backup settings stored in the data folder and has not been chosen on this computer.</source>
        <translation>In %1 sichern?

Dieser Ordner stammt aus den Sicherungseinstellungen im Datenordner und wurde nicht auf diesem Computer ausgewählt.</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <location filename="../src/gui/backup/backupprompts.cpp" line="+19" />
        <source>Error: Backup info file is corrupt or unreadable. Making new file.</source>
        <translation>Fehler: Die Sicherungsinfodatei ist beschädigt oder unlesbar. Eine neue Datei wird angelegt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: Restore failed. Could not copy backup files. Try manually restoring the files from the backup disk to the data folder %1.</source>
        <translation>Fehler: Wiederherstellung fehlgeschlagen. Die Sicherungsdateien konnten nicht kopiert werden. Kopieren Sie die Dateien von Hand vom Sicherungsdatenträger in den Datenordner %1 zurück.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error: Backup info file is corrupt or unreadable. It is left as it is: %1</source>
        <translation>Fehler: Die Sicherungsinfodatei ist beschädigt oder unlesbar. Sie bleibt unverändert: %1</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Error: The date of this backup reminder could not be saved in the backup info file, which is kept as it was: %1</source>
        <translation>Fehler: Das Datum dieser Sicherungserinnerung konnte nicht in der Sicherungsinfodatei gespeichert werden; diese bleibt unverändert: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>There is currently no Backup profile stored. Go into Backup, select a backup option &amp; directory, and press OK.</source>
        <translation>Derzeit sind keine Sicherungseinstellungen gespeichert. Öffnen Sie 'Sichern', wählen Sie Optionen und Ordner für die Datensicherung und klicken Sie auf OK.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Please make sure your restore disk is in the drive. If the backup fails, check your backup settings. Files are restored to the backup directory.</source>
        <translation>Bitte vergewissern Sie sich, dass Ihr Sicherungsdatenträger angeschlossen ist. Wenn die Sicherung fehlschlägt, prüfen Sie Ihre Sicherungseinstellungen. Die Dateien werden aus dem Sicherungsordner wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Error: Restore failed. Could not access restore disk.</source>
        <translation>Fehler: Wiederherstellung fehlgeschlagen. Auf den Sicherungsdatenträger konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>an unknown date</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore the backup of %1 from %2?

The data files it replaces are kept, as they are now, in a folder beside the data folder.</source>
        <translation>Die Datensicherung (Stand: %1) aus %2 wiederherstellen?

Die Datendateien, die sie ersetzt, werden in ihrem jetzigen Zustand in einem Ordner neben dem Datenordner aufbewahrt.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Restore completed successfully

The data files it replaced are kept, as they were before, in:
%1</source>
        <translation>Wiederherstellung erfolgreich abgeschlossen

Die ersetzten Datendateien sind unverändert aufbewahrt in:
%1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore completed successfully</source>
        <translation>Wiederherstellung erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <location filename="../src/core/status/calendar.cpp" line="+31" />
        <source>%1 miles</source>
        <translation>%1 Meilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1: %2 (due at %3, reached)</source>
        <translation>%1: %2 (fällig bei %3, erreicht)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2 (estimated from %3)</source>
        <translation>%1: %2 (geschätzt aus %3)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Due at %1.</source>
        <translation>Fällig bei %1.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Due by date on %1.</source>
        <translation>Nach Datum fällig am %1.</translation>
    </message>
</context>
<context>
    <name>CalendarCommand</name>
    <message>
        <location filename="../src/cli/calendarcommand.cpp" line="+22" />
        <location line="+49" />
        <source>the file could not be written: %1</source>
        <translation>die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-29" />
        <source>no vehicle "%1"; the vehicles are:</source>
        <translation>kein Fahrzeug „%1“; vorhandene Fahrzeuge:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1" names more than one vehicle; give its year too:</source>
        <translation>„%1“ bezeichnet mehr als ein Fahrzeug; geben Sie auch das Baujahr an:</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../src/core/store/catalogue.cpp" line="+13" />
        <source>Change oil and replace filter</source>
        <translation>Ölwechsel mit Ölfilter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace timing belt</source>
        <translation>Zahnriemen erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace air cleaner element and/or breather filter</source>
        <translation>Luftfiltereinsatz und/oder Entlüftungsfilter erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace spark plugs / check timing (tune-up)</source>
        <translation>Zündkerzen erneuern / Zündzeitpunkt prüfen (Inspektion)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace fuel filter/inspect fuel system</source>
        <translation>Kraftstofffilter erneuern / Kraftstoffanlage prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own maintenance item</source>
        <translation>Eigener Wartungspunkt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace front and rear brakes; inspect all brake components</source>
        <translation>Bremsen vorn und hinten prüfen oder erneuern; gesamte Bremsanlage prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect steering system and suspension components for wear</source>
        <translation>Lenkung und Fahrwerksteile auf Verschleiß prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect entire exhaust system for leaks</source>
        <translation>Gesamte Abgasanlage auf Dichtheit prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect and test air conditioning system</source>
        <translation>Klimaanlage prüfen und testen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own maintenance item here</source>
        <translation>Hier eigenen Wartungspunkt eintragen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check operation of all lights and horn</source>
        <translation>Beleuchtung und Hupe auf Funktion prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace windshield wiper blades</source>
        <translation>Scheibenwischerblätter erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rotate tires and check air pressure</source>
        <translation>Reifen umsetzen und Reifendruck prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wax/polish exterior, clean interior</source>
        <translation>Außen wachsen/polieren, innen reinigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check wiper/washer fluid level</source>
        <translation>Scheibenwaschwasser prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check power steering fluid level</source>
        <translation>Füllstand Servoöl prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check oil level</source>
        <translation>Ölstand prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check antifreeze/coolant level</source>
        <translation>Füllstand Kühlmittel/Frostschutz prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check transmission/differential fluid level</source>
        <translation>Füllstand Getriebe-/Differentialöl prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check brake/clutch fluid level</source>
        <translation>Füllstand Brems-/Kupplungsflüssigkeit prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add your own check here</source>
        <translation>Hier eigene Kontrolle eintragen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace spark plug wires</source>
        <translation>Zündkabel prüfen oder erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace distributor cap and rotor</source>
        <translation>Verteilerkappe und Verteilerfinger prüfen oder erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect emission system; replace PCV valve if necessary</source>
        <translation>Abgasreinigung prüfen; PCV-Ventil bei Bedarf erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace oxygen sensor</source>
        <translation>Lambdasonde erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace transmission fluid and filter</source>
        <translation>Getriebeöl und Getriebefilter wechseln</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace thermostat</source>
        <translation>Thermostat erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clean and repack front and/or rear wheel bearings</source>
        <translation>Radlager vorn und/oder hinten reinigen und neu fetten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check/replace drivebelts and hoses</source>
        <translation>Keilriemen und Schläuche prüfen/erneuern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flush engine cooling system</source>
        <translation>Motorkühlsystem spülen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check C/V boots, steering boots, and all rubber suspension seals</source>
        <translation>Antriebswellen- und Lenkmanschetten sowie alle Gummilager des Fahrwerks prüfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flush brake fluid</source>
        <translation>Bremsflüssigkeit wechseln</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <location filename="../src/core/app/selection.cpp" line="+142" />
        <source>the deletion of %1</source>
        <translation>Löschen von %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The deletion</source>
        <translation>Das Löschen</translation>
    </message>
    <message>
        <location filename="../src/core/backup/backupdir.cpp" line="+15" />
        <source>the restore of the backup of %1</source>
        <translation>Wiederherstellung der Datensicherung (Stand: %1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The restore</source>
        <translation>Die Wiederherstellung</translation>
    </message>
    <message>
        <location filename="../src/core/fuel/fuelupchange.cpp" line="+23" />
        <source>the fuel-up of %1</source>
        <translation>Tankvorgang (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/setup/profile.cpp" line="+208" />
        <source>the registration of %1</source>
        <translation>Anlegen von %1</translation>
    </message>
    <message>
        <location filename="../src/core/setup/unitchange.cpp" line="+345" />
        <source>the change of %1 to %2</source>
        <translation>Umstellung von %1 auf %2</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The change of units</source>
        <translation>Die Umstellung der Einheiten</translation>
    </message>
    <message>
        <location filename="../src/core/status/servicechange.cpp" line="+18" />
        <source>the service of %1</source>
        <translation>Wartung von %1</translation>
    </message>
    <message>
        <location line="+27" />
        <source>the mileage update of %1</source>
        <translation>Aktualisierung des Tachostands (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/store/changes.cpp" line="+139" />
        <source>a folder stands where Torvane writes a work file; please remove it</source>
        <translation>an der Stelle, an der Torvane eine Arbeitsdatei schreibt, steht ein Ordner; bitte entfernen Sie ihn</translation>
    </message>
    <message>
        <location line="+33" />
        <source>nothing could be written</source>
        <translation>es konnte nichts geschrieben werden</translation>
    </message>
    <message>
        <location line="+96" />
        <source>not a journal of a change</source>
        <translation>kein Protokoll einer Änderung</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1: unknown kind of change</source>
        <translation>%1: unbekannte Art von Änderung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1: the entry does not say what the file held</source>
        <translation>%1: Der Eintrag gibt nicht an, was die Datei enthielt</translation>
    </message>
    <message>
        <location line="+33" />
        <source>the file is not as the change left it</source>
        <translation>die Datei ist nicht mehr so, wie die Änderung sie hinterlassen hat</translation>
    </message>
    <message>
        <location line="+12" />
        <source>not a file Torvane wrote; it is not put in the place of %1</source>
        <translation>keine von Torvane geschriebene Datei; sie wird nicht an die Stelle von %1 gesetzt</translation>
    </message>
    <message>
        <location line="+131" />
        <source>not a file of the data folder</source>
        <translation>keine Datei des Datenordners</translation>
    </message>
    <message>
        <location line="+43" />
        <source>an earlier change is unfinished</source>
        <translation>eine frühere Änderung ist nicht abgeschlossen</translation>
    </message>
    <message>
        <location line="+65" />
        <source>The change is stored, but its journal could not be removed: %1</source>
        <translation>Die Änderung ist gespeichert, aber ihr Protokoll konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <location line="+37" />
        <source>; it could not be set aside: %1</source>
        <translation>; das Protokoll konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <location line="+42" />
        <location line="+41" />
        <source>a change of the data files</source>
        <translation>Änderung der Datendateien</translation>
    </message>
    <message>
        <location line="-39" />
        <source>%1 is unfinished (%2); the Torvane window finishes or undoes it when it starts next. Until then this reports the files as they stand.</source>
        <translation>Der Vorgang „%1“ ist nicht abgeschlossen (%2); das Torvane-Fenster schließt ihn beim nächsten Start ab oder macht ihn rückgängig. Bis dahin zeigt diese Ausgabe die Dateien so, wie sie sind.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error. %1 could not be stored: %2</source>
        <translation>Fehler. %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
These files could not be put back yet: %1. Torvane puts them back when it starts next; please end Torvane and start it again once the data folder can be written.</source>
        <translation>
Diese Dateien konnten noch nicht zurückgelegt werden: %1. Torvane legt sie beim nächsten Start zurück; bitte beenden Sie Torvane und starten Sie es erneut, sobald in den Datenordner geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>
Nothing was changed.</source>
        <translation>
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The data folder holds a record of an unfinished change that Torvane cannot trust: %1
No file was changed because of it.</source>
        <translation>Der Datenordner enthält die Aufzeichnung einer nicht abgeschlossenen Änderung, der Torvane nicht vertrauen kann: %1
Deshalb wurde keine Datei geändert.</translation>
    </message>
    <message>
        <location line="+6" />
        <source> The record has been moved to %1; it may come from another copy of the data folder. Please check your latest entries, then delete that file.</source>
        <translation> Die Aufzeichnung wurde nach %1 verschoben; sie stammt möglicherweise aus einer anderen Kopie des Datenordners. Bitte prüfen Sie Ihre letzten Einträge und löschen Sie dann diese Datei.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Torvane was stopped during %1, and the change could not be completed now: %2
Torvane tries again at its next start; until then the files named in %3 may not agree with each other.</source>
        <translation>Torvane wurde während des Vorgangs „%1“ beendet, und die Änderung konnte jetzt nicht abgeschlossen werden: %2
Torvane versucht es beim nächsten Start erneut; bis dahin passen die in %3 genannten Dateien möglicherweise nicht zueinander.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Torvane was stopped during %1. The change has now been completed.</source>
        <translation>Torvane wurde während des Vorgangs „%1“ beendet. Die Änderung wurde jetzt abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane was stopped during %1. The change has been undone: the files are as they were before it.</source>
        <translation>Torvane wurde während des Vorgangs „%1“ beendet. Die Änderung wurde rückgängig gemacht: Die Dateien sind wieder wie vorher.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="+1416" />
        <source>the import into the %1 of %2</source>
        <translation>Import von %2 in das %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The import</source>
        <translation>Der Import</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importundo.cpp" line="+257" />
        <source>taking back the import into the %1</source>
        <translation>Rückgängigmachen des Imports in das %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Taking back the import</source>
        <translation>Das Rückgängigmachen des Imports</translation>
    </message>
    <message>
        <location filename="../src/core/status/vehicle.cpp" line="+179" />
        <source>the maintenance log entry of %1</source>
        <translation>Eintrag im Wartungsheft (%1)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the deletion from the fuel log of %1</source>
        <translation>Löschen von %1 aus dem Tankbuch</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the deletion from the maintenance log of %1</source>
        <translation>Löschen von %1 aus dem Wartungsheft</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="+44" />
        <source>With --due: print JSON.</source>
        <translation>Mit --due: JSON ausgeben.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="-3" />
        <source>With --export or --calendar: the vehicle, by its description or its year and description.</source>
        <translation>Mit --export oder --calendar: das Fahrzeug, angegeben durch seine Bezeichnung oder durch Baujahr und Bezeichnung.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>With --export or --calendar: write to FILE instead of standard output. A file is replaced whole or not at all; a pipe or a device is written into. A file in the data folder is refused.</source>
        <translation>Mit --export oder --calendar: in DATEI statt in die Standardausgabe schreiben. Eine Datei wird ganz oder gar nicht ersetzt; in eine Pipe oder ein Gerät wird hineingeschrieben. Eine Datei im Datenordner wird abgelehnt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+17" />
        <source>no data folder %1; start Torvane once to make one</source>
        <translation>kein Datenordner %1; starten Sie Torvane einmal, um ihn anzulegen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Print what is overdue, due or due soon on every vehicle and exit: status 0 when nothing is due, 1 when something is, 2 when the data cannot be read, 3 when the output cannot be written.</source>
        <translation>Gibt aus, was bei jedem Fahrzeug überfällig, fällig oder bald fällig ist, und beendet sich: Status 0, wenn nichts fällig ist, 1, wenn etwas fällig ist, 2, wenn die Daten nicht gelesen werden können, 3, wenn die Ausgabe nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show a desktop notification when the due and overdue items have changed since the last one.</source>
        <translation>Zeigt eine Desktop-Benachrichtigung, wenn sich die fälligen und überfälligen Punkte seit der letzten geändert haben.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Write a vehicle's fuel log, maintenance log or schedule as CSV and exit: status 0 when written, 2 when the data cannot be read or the vehicle or table is unknown, 3 when the output cannot be written.</source>
        <translation>Schreibt Tankbuch, Wartungsheft oder Wartungsplan eines Fahrzeugs als CSV und beendet sich: Status 0 nach dem Schreiben, 2, wenn die Daten nicht gelesen werden können oder Fahrzeug oder Tabelle unbekannt sind, 3, wenn die Ausgabe nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--export needs --vehicle NAME</source>
        <translation>--export braucht --vehicle NAME</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Write the due dates of every vehicle, or of the one --vehicle names, as an iCalendar file for your calendar and exit: status 0 when written, 2 when a vehicle cannot be read or is unknown, 3 when the output cannot be written.</source>
        <translation>Die Fälligkeiten aller Fahrzeuge, oder des mit --vehicle genannten, als iCalendar-Datei für Ihren Kalender schreiben und beenden: Status 0, wenn geschrieben, 2, wenn ein Fahrzeug nicht lesbar oder unbekannt ist, 3, wenn die Ausgabe nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Choose the language Torvane speaks from its next start: en (English), de (German), fr (French), or system (the desktop's language).</source>
        <translation>Wählt die Sprache, die Torvane ab dem nächsten Start verwendet: en (Englisch), de (Deutsch), fr (Französisch) oder system (die Sprache der Arbeitsumgebung).</translation>
    </message>
    <message>
        <location line="+9" />
        <source>unknown language "%1"; choose en, de, fr or system</source>
        <translation>unbekannte Sprache „%1“; wählen Sie en, de, fr oder system</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane speaks the desktop's language from its next start.</source>
        <translation>Torvane verwendet ab dem nächsten Start die Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane speaks %1 from its next start.</source>
        <translation>Torvane verwendet ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Try 'torvane --help'.</source>
        <translation>Siehe 'torvane --help'.</translation>
    </message>
    <message>
        <location line="+11" />
        <source> or </source>
        <translation> oder </translation>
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
        <translation>Torvane hält Ihre Fahrzeuge in Schuss. Ohne Optionen öffnet es sein Fenster.
Seine Daten sind die Dateien des Datenordners TVNDATA. Der installierte Befehl
torvane hält ihn in $XDG_DATA_HOME/Torvane (standardmäßig ~/.local/share/Torvane);
ein aus seinem Build-Ordner gestartetes Programm liest TVNDATA unterhalb des
Ordners, in dem es gestartet wird. Dieses liest
  %1
Hier angegebene Pfade gelten relativ zum aktuellen Ordner.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Displays help on the command-line options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>unexpected argument '%1'</source>
        <translation>unerwartetes Argument '%1'</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--%1 and --%2 cannot be used together</source>
        <translation>--%1 und --%2 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--%1 works only with %2</source>
        <translation>--%1 funktioniert nur zusammen mit %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>no mode given</source>
        <translation>kein Modus angegeben</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>Costs</name>
    <message>
        <location filename="../src/core/status/costs.cpp" line="+305" />
        <source>No prices recorded</source>
        <translation>Keine Preise erfasst</translation>
    </message>
    <message>
        <location line="+5" />
        <source>No costs recorded</source>
        <translation>Keine Kosten erfasst</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1. The price of a fill-up and the cost of a maintenance entry are counted here once they are entered.</source>
        <translation>%1. Der Preis eines Tankvorgangs und die Kosten eines Wartungseintrags werden hier berücksichtigt, sobald sie eingetragen sind.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Leaves out 1 fill-up without a price.</source>
        <translation>1 Tankvorgang ohne Preis ist nicht enthalten.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Leaves out %n fill-ups without a price.</source>
        <translation>
            <numerusform>%n Tankvorgang ohne Preis ist nicht enthalten.</numerusform>
            <numerusform>%n Tankvorgänge ohne Preis sind nicht enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel per mile</source>
        <translation>Kraftstoff pro Meile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel per 100 km</source>
        <translation>Kraftstoff pro 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance per mile</source>
        <translation>Wartung pro Meile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance per 100 km</source>
        <translation>Wartung pro 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total per mile</source>
        <translation>Gesamt pro Meile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total per 100 km</source>
        <translation>Gesamt pro 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price per gallon</source>
        <translation>Preis pro Gallone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price per imperial gallon</source>
        <translation>Preis pro imperialer Gallone</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>Price per litre</source>
        <translation>Preis pro Liter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fill-ups without price</source>
        <translation>Tankvorgänge ohne Preis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Not all priced</source>
        <translation>Nicht alle mit Preis</translation>
    </message>
</context>
<context>
    <name>CostsView</name>
    <message>
        <location filename="../src/gui/status/costsview.cpp" line="+45" />
        <source>Money spent each month from %1 to %2; the most, %3, in %4.</source>
        <translation>Monatliche Ausgaben von %1 bis %2; am meisten, %3, im %4.</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+10" />
        <location line="+13" />
        <source>Vehicle Costs</source>
        <translation>Fahrzeugkosten</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cost per month chart</source>
        <translation>Diagramm der Kosten pro Monat</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chart of the money spent each month needs a fill-up with a price or a maintenance entry with a cost.</source>
        <translation>Das Diagramm der monatlichen Ausgaben braucht einen Tankvorgang mit Preis oder einen Wartungseintrag mit Kosten.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Vehicle Costs</source>
        <translation>Fahrzeugkosten drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Screen</source>
        <translation>Zurück zum Hauptbildschirm</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Fatal Error: Unable to read the logs of this vehicle. You may need to restore from backup.
%1</source>
        <translation>Schwerer Fehler: Tankbuch und Wartungsheft dieses Fahrzeugs können nicht gelesen werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.
%1</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Torvane -- Vehicle Costs -- %1</source>
        <translation>Torvane -- Fahrzeugkosten -- %1</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1)</source>
        <translation>Kosten (%1)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Make sure printer is ready to print, then press OK</source>
        <translation>Vergewissern Sie sich, dass der Drucker bereit ist, und klicken Sie dann auf OK</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Torvane -- Vehicle Costs: %1</source>
        <translation>Torvane -- Fahrzeugkosten: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Fatal Error: Printer is not ready or not available.</source>
        <translation>Schwerer Fehler: Der Drucker ist nicht bereit oder nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/store/datafiles.cpp" line="+115" />
        <source>The data folder %1 holds files that a sync service seems to have left beside the real ones when two computers changed the same file:

%2

Torvane does not read them, so entries made on the other computer may be missing here. Please compare them with the real files, copy over what you want to keep, then delete or move them.</source>
        <translation>Der Datenordner %1 enthält Dateien, die ein Synchronisierungsdienst offenbar neben den echten abgelegt hat, als zwei Computer dieselbe Datei geändert haben:

%2

Torvane liest sie nicht; Einträge vom anderen Computer fehlen hier daher möglicherweise. Bitte vergleichen Sie sie mit den echten Dateien, übernehmen Sie, was Sie behalten möchten, und löschen oder verschieben Sie sie dann.</translation>
    </message>
    <message>
        <location line="+44" />
        <source>the file is a link to %1; Torvane does not write data files through links</source>
        <translation>die Datei ist eine Verknüpfung auf %1; Torvane schreibt Datendateien nicht über Verknüpfungen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the file is a link to %1; Torvane does not read data files through links</source>
        <translation>die Datei ist eine Verknüpfung auf %1; Torvane liest Datendateien nicht über Verknüpfungen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe, not a file; it is not read</source>
        <translation>eine Pipe, keine Datei; sie wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a device or other special file, not a regular file; it is not read</source>
        <translation>ein Gerät oder eine andere Spezialdatei, keine normale Datei; sie wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the file is larger (%1 bytes) than any Torvane file can be (%2 bytes)</source>
        <translation>die Datei ist größer (%1 Byte), als eine Torvane-Datei sein kann (%2 Byte)</translation>
    </message>
    <message>
        <location line="+20" />
        <source>the file grew past %1 bytes while it was read</source>
        <translation>die Datei ist beim Lesen über %1 Byte gewachsen</translation>
    </message>
    <message>
        <location line="+122" />
        <source>%1: %2</source>
        <comment>a file, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+16" />
        <source>more than %1 %2</source>
        <translation>mehr als %1 %2</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../src/core/platform/dates.cpp" line="+115" />
        <source>mm-dd-yy</source>
        <extracomment>The typed form of a date, month first, as captions and messages name it. Its three letters (month, day, year) also spell the form the date boxes show, such as "mm/dd/yyyy".</extracomment>
        <translation>MM-TT-JJ</translation>
    </message>
</context>
<context>
    <name>DueLists</name>
    <message numerus="yes">
        <location filename="../src/core/status/duelists.cpp" line="+189" />
        <source>%n service item(s) are OVERDUE!</source>
        <translation>
            <numerusform>%n Wartungspunkt ist ÜBERFÄLLIG!</numerusform>
            <numerusform>%n Wartungspunkte sind ÜBERFÄLLIG!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n service item(s) are DUE!</source>
        <translation>
            <numerusform>%n Wartungspunkt ist FÄLLIG!</numerusform>
            <numerusform>%n Wartungspunkte sind FÄLLIG!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n service item(s) are due soon</source>
        <translation>
            <numerusform>%n Wartungspunkt ist bald fällig</numerusform>
            <numerusform>%n Wartungspunkte sind bald fällig</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>No service items are due</source>
        <translation>Keine Wartungspunkte fällig</translation>
    </message>
</context>
<context>
    <name>DueReport</name>
    <message>
        <location filename="../src/cli/due.cpp" line="+30" />
        <source>at %1 miles</source>
        <translation>bei %1 Meilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>at %1 km</source>
        <translation>bei %1 km</translation>
    </message>
    <message>
        <location line="+6" />
        <source>in %1</source>
        <translation>im %1</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>1 vehicle: %1 overdue, %2 due, %3 due soon</source>
        <translation>1 Fahrzeug: %1 überfällig, %2 fällig, %3 bald fällig</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n vehicles: %1 overdue, %2 due, %3 due soon</source>
        <translation>
            <numerusform>%n Fahrzeug: %1 überfällig, %2 fällig, %3 bald fällig</numerusform>
            <numerusform>%n Fahrzeuge: %1 überfällig, %2 fällig, %3 bald fällig</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>The data folder holds files that a sync service seems to have left beside the real ones; Torvane does not read them:</source>
        <translation>Der Datenordner enthält Dateien, die ein Synchronisierungsdienst offenbar neben den echten abgelegt hat; Torvane liest sie nicht:</translation>
    </message>
    <message>
        <location filename="../src/core/status/dueoverview.cpp" line="+44" />
        <source>overdue</source>
        <translation>überfällig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>due soon</source>
        <translation>bald fällig</translation>
    </message>
    <message>
        <location line="+3" />
        <source>not due</source>
        <translation>nicht fällig</translation>
    </message>
    <message>
        <location line="+32" />
        <source>a due mileage is out of range</source>
        <translation>ein fälliger Tachostand liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+34" />
        <source>no data folder %1 in %2; start Torvane once to make one</source>
        <translation>kein Datenordner %1 in %2; starten Sie Torvane einmal, um ihn anzulegen</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+21" />
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="-11" />
        <source>mileage "%1" is not a number</source>
        <translation>Tachostand „%1“ ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <location filename="../src/core/maintlog/entryfacts.cpp" line="+58" />
        <source>The costs of this vehicle's maintenance log cannot be read, so its costs leave out maintenance. You may need to restore from backup.</source>
        <translation>Die Kosten im Wartungsheft dieses Fahrzeugs können nicht gelesen werden, daher fehlen in seinen Kosten die Wartungskosten. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../src/core/platform/filesystem.cpp" line="+262" />
        <source>%1 is in Torvane's data folder %2, where it would replace the program's own files. Choose a file outside that folder.</source>
        <translation>%1 liegt im Datenordner %2 von Torvane und würde dort die programmeigenen Dateien ersetzen. Wählen Sie eine Datei außerhalb dieses Ordners.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/tables.cpp" line="+157" />
        <source>This vehicle keeps no fuel log.</source>
        <translation>Für dieses Fahrzeug wird kein Tankbuch geführt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The fuel log could not be read: %1</source>
        <translation>Das Tankbuch konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Its partial fill-ups and prices could not be read: %1</source>
        <translation>Die Teilbetankungen und Preise konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This vehicle keeps no maintenance log.</source>
        <translation>Für dieses Fahrzeug wird kein Wartungsheft geführt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The maintenance log could not be read: %1</source>
        <translation>Das Wartungsheft konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Its costs could not be read: %1</source>
        <translation>Die Kosten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The schedule could not be read: %1</source>
        <translation>Der Wartungsplan konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The logs could not be read: %1</source>
        <translation>Tankbuch und Wartungsheft konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 fuel log.csv</source>
        <translation>%1 Tankbuch.csv</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 maintenance log.csv</source>
        <translation>%1 Wartungsheft.csv</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 costs.csv</source>
        <translation>%1 Kosten.csv</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 schedule.csv</source>
        <translation>%1 Wartungsplan.csv</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../src/cli/exportcommand.cpp" line="+38" />
        <location line="+61" />
        <source>the file could not be written: %1</source>
        <translation>die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-55" />
        <source>unknown table "%1"; choose fuel, maintenance or schedule</source>
        <translation>unbekannte Tabelle „%1“; wählen Sie fuel, maintenance oder schedule</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+28" />
        <source>the vehicle registry could not be read: %1</source>
        <translation>das Fahrzeugverzeichnis konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-22" />
        <source>a line of the vehicle registry is left out: %1</source>
        <translation>eine Zeile des Fahrzeugverzeichnisses wird ausgelassen: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>no vehicle "%1"; the vehicles are:</source>
        <translation>kein Fahrzeug „%1“; vorhandene Fahrzeuge:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" names more than one vehicle; give its year too:</source>
        <translation>„%1“ bezeichnet mehr als ein Fahrzeug; geben Sie auch das Baujahr an:</translation>
    </message>
    <message>
        <location line="+16" />
        <source>the vehicle's units could not be read: %1</source>
        <translation>die Einheiten des Fahrzeugs konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>FactFiles</name>
    <message>
        <location filename="../src/core/store/factfiles.cpp" line="+33" />
        <source>not an amount: %1</source>
        <translation>kein Betrag: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>not YES or NO: %1</source>
        <translation>nicht YES oder NO: %1</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../src/core/platform/filesystem.cpp" line="-120" />
        <source>a link or a folder stands in its place; remove it</source>
        <translation>an seiner Stelle steht eine Verknüpfung oder ein Ordner; bitte entfernen Sie diesen Eintrag</translation>
    </message>
    <message>
        <location line="+54" />
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-61" />
        <source>%1: the lock file %2 cannot be made: %3</source>
        <translation>%1: Die Sperrdatei %2 kann nicht angelegt werden: %3</translation>
    </message>
</context>
<context>
    <name>FillFacts</name>
    <message>
        <location filename="../src/core/fuel/fillfacts.cpp" line="+109" />
        <source>The partial fill-ups and prices of this vehicle's gas log cannot be read, so its gas mileage counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Die Teilbetankungen und Preise im Tankbuch dieses Fahrzeugs können nicht gelesen werden; daher zählt der Verbrauch jeden Tankvorgang als Volltankung, und in den Kosten fehlt der Kraftstoff. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+8" />
        <source>The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its fuel economy counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Die Teilbetankungen und Preise im Tankbuch dieses Fahrzeugs können nicht gelesen werden; daher zählt der Verbrauch jeden Tankvorgang als Volltankung, und in den Kosten fehlt der Kraftstoff. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its fuel use counts every fill-up as a full tank and its costs leave out fuel. You may need to restore from backup.</source>
        <translation>Die Teilbetankungen und Preise im Tankbuch dieses Fahrzeugs können nicht gelesen werden; daher zählt der Verbrauch jeden Tankvorgang als Volltankung, und in den Kosten fehlt der Kraftstoff. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>FuelLog</name>
    <message>
        <location filename="../src/core/fuel/fuellogfile.cpp" line="+47" />
        <source>records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the fuel-up of %1 at %2 holds a figure too large for any fuel-up: %3</source>
        <translation>der Tankvorgang vom %1 bei %2 enthält eine Zahl, die für keinen Tankvorgang passt: %3</translation>
    </message>
</context>
<context>
    <name>FuelLogView</name>
    <message>
        <location filename="../src/gui/fuel/fuellogview.cpp" line="+45" />
        <source>Fatal Error: Unable to open gas file. You may need to restore from backup.</source>
        <translation>Schwerer Fehler: Die Datei des Tankbuchs kann nicht geöffnet werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fatal Error: Unable to open fuel log file. You may need to restore from backup.</source>
        <translation>Schwerer Fehler: Die Datei des Tankbuchs kann nicht geöffnet werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error: The gas log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Fehler: Das Tankbuch wurde nicht vollständig gelesen, daher kann kein Eintrag gelöscht werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: The fuel log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Fehler: Das Tankbuch wurde nicht vollständig gelesen, daher kann kein Eintrag gelöscht werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+358" />
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <location line="-357" />
        <location line="+358" />
        <source>MILEAGE</source>
        <translation>TACHOSTAND</translation>
    </message>
    <message>
        <location line="-357" />
        <location line="+357" />
        <source>ODOMETER</source>
        <translation>TACHOSTAND</translation>
    </message>
    <message>
        <location line="-356" />
        <source>GALLONS</source>
        <translation>GALLONEN</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+356" />
        <source>IMP GAL</source>
        <translation>IMP. GAL</translation>
    </message>
    <message>
        <location line="-355" />
        <location line="+1" />
        <location line="+354" />
        <source>LITRES</source>
        <translation>LITER</translation>
    </message>
    <message>
        <location line="-352" />
        <location line="+355" />
        <source>FILL</source>
        <translation>FÜLLUNG</translation>
    </message>
    <message>
        <location line="-354" />
        <location line="+355" />
        <source>PRICE</source>
        <translation>PREIS</translation>
    </message>
    <message>
        <location line="-354" />
        <location line="+355" />
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <location line="-348" />
        <source>The chart of miles per gallon needs at least two fuel-ups.</source>
        <translation>Das Diagramm Meilen pro Gallone braucht mindestens zwei Tankvorgänge.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The chart of miles per imperial gallon needs at least two fuel-ups.</source>
        <translation>Das Diagramm Meilen pro imperialer Gallone braucht mindestens zwei Tankvorgänge.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of litres per 100 km needs at least two fuel-ups.</source>
        <translation>Das Diagramm Liter pro 100 km braucht mindestens zwei Tankvorgänge.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The chart of kilometres per litre needs at least two fuel-ups.</source>
        <translation>Das Diagramm Kilometer pro Liter braucht mindestens zwei Tankvorgänge.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The chart of miles per gallon needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Das Diagramm Meilen pro Gallone braucht zwei Strecken, jeweils von einer Volltankung bis zur nächsten gemessen, ohne fehlenden Tankvorgang.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of miles per imperial gallon needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Das Diagramm Meilen pro imperialer Gallone braucht zwei Strecken, jeweils von einer Volltankung bis zur nächsten gemessen, ohne fehlenden Tankvorgang.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chart of litres per 100 km needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Das Diagramm Liter pro 100 km braucht zwei Strecken, jeweils von einer Volltankung bis zur nächsten gemessen, ohne fehlenden Tankvorgang.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The chart of kilometres per litre needs two stretches measured from a full tank to the next full tank, with no fill-up missed.</source>
        <translation>Das Diagramm Kilometer pro Liter braucht zwei Strecken, jeweils von einer Volltankung bis zur nächsten gemessen, ohne fehlenden Tankvorgang.</translation>
    </message>
    <message numerus="yes">
        <location line="+22" />
        <source>Miles per gallon of %n fuel-ups from %1 to %2 miles</source>
        <translation>
            <numerusform>Meilen pro Gallone aus %n Tankvorgang von %1 bis %2 Meilen</numerusform>
            <numerusform>Meilen pro Gallone aus %n Tankvorgängen von %1 bis %2 Meilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Miles per imperial gallon of %n fuel-ups from %1 to %2 miles</source>
        <translation>
            <numerusform>Meilen pro imperialer Gallone aus %n Tankvorgang von %1 bis %2 Meilen</numerusform>
            <numerusform>Meilen pro imperialer Gallone aus %n Tankvorgängen von %1 bis %2 Meilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Litres per 100 km of %n fuel-ups from %1 to %2 kilometres</source>
        <translation>
            <numerusform>Liter pro 100 km aus %n Tankvorgang von %1 bis %2 Kilometer</numerusform>
            <numerusform>Liter pro 100 km aus %n Tankvorgängen von %1 bis %2 Kilometer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Kilometres per litre of %n fuel-ups from %1 to %2 kilometres</source>
        <translation>
            <numerusform>Kilometer pro Liter aus %n Tankvorgang von %1 bis %2 Kilometer</numerusform>
            <numerusform>Kilometer pro Liter aus %n Tankvorgängen von %1 bis %2 Kilometer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>; average %1</source>
        <translation>; Durchschnitt %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>; earlier half %1, later half %2</source>
        <translation>; erste Hälfte %1, zweite Hälfte %2</translation>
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
        <translation>Voll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Partial</source>
        <translation>Teil</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 (missed before)</source>
        <comment>a fill-up's kind</comment>
        <translation>%1 (vorheriger fehlt)</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Fuel Usage Log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Print Fuel Usage Log</source>
        <translation>Tankbuch drucken</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Fuel economy chart</source>
        <translation>Verbrauchsdiagramm</translation>
    </message>
    <message>
        <location line="+112" />
        <source>Gas Mileage</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Each fuel-up</source>
        <translation>Jeder Tankvorgang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Average: %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Earlier half: %1</source>
        <translation>Erste Hälfte: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Later half: %1</source>
        <translation>Zweite Hälfte: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Odometer (miles)</source>
        <translation>Tachostand (Meilen)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer (kilometres)</source>
        <translation>Tachostand (Kilometer)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Miles per gallon</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Miles per imperial gallon</source>
        <translation>Meilen pro imperialer Gallone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Litres per 100 km</source>
        <translation>Liter pro 100 km</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres per litre</source>
        <translation>Kilometer pro Liter</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Error: You cannot delete the first record</source>
        <translation>Fehler: Der erste Eintrag kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+29" />
        <source>The deletion</source>
        <translation>Das Löschen</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Torvane -- Fuel Usage Report -- %1</source>
        <translation>Torvane -- Tankbuch-Bericht -- %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane -- Fuel Usage Report: %1</source>
        <translation>Torvane -- Tankbuch-Bericht: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>GALS</source>
        <translation>GAL.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Average Gas Mileage: %1</source>
        <translation>Durchschnittsverbrauch: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Average Economy: %1</source>
        <translation>Durchschnittsverbrauch: %1</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Average Fuel Use: %1</source>
        <translation>Durchschnittsverbrauch: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fatal Error: Unable to open fuel file, or printer is not ready or not available.</source>
        <translation>Schwerer Fehler: Die Datei des Tankbuchs kann nicht geöffnet werden, oder der Drucker ist nicht bereit oder nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>FuelRules</name>
    <message>
        <location filename="../src/core/fuel/fuelrules.cpp" line="+55" />
        <source>This fill-up: %1, less than %2.</source>
        <translation>Dieser Tankvorgang: %1, weniger als %2.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1, more than %2.</source>
        <translation>Dieser Tankvorgang: %1, mehr als %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This fill-up: %1; no average yet.</source>
        <translation>Dieser Tankvorgang: %1; noch kein Durchschnitt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1; the average: %2.</source>
        <translation>Dieser Tankvorgang: %1; Durchschnitt: %2.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This fill-up: %1 gallons; the most: %2 gallons.</source>
        <translation>Dieser Tankvorgang: %1 Gallonen; höchstens: %2 Gallonen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This fill-up: %1 imperial gallons; the most: %2 imperial gallons.</source>
        <translation>Dieser Tankvorgang: %1 imperiale Gallonen; höchstens: %2 imperiale Gallonen.</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+1" />
        <source>This fill-up: %1 litres; the most: %2 litres.</source>
        <translation>Dieser Tankvorgang: %1 Liter; höchstens: %2 Liter.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The price %1 for %2 gallons makes %3, not the total %4.</source>
        <translation>Der Preis %1 für %2 Gallonen ergibt %3, nicht den Gesamtbetrag %4.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The price %1 for %2 imperial gallons makes %3, not the total %4.</source>
        <translation>Der Preis %1 für %2 imp. Gallonen ergibt %3, nicht den Gesamtbetrag %4.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+2" />
        <source>The price %1 for %2 litres makes %3, not the total %4.</source>
        <translation>Der Preis %1 für %2 Liter ergibt %3, nicht den Gesamtbetrag %4.</translation>
    </message>
    <message>
        <location line="+154" />
        <source>gas log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <location line="+1" />
        <source>fuel log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>fuel-ups</source>
        <translation>Tankvorgänge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Gas Log</source>
        <translation>Tankbuch anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <location line="+1" />
        <source>View/Print Fuel Log</source>
        <translation>Tankbuch anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>fuel-up</source>
        <translation>Tankvorgang</translation>
    </message>
</context>
<context>
    <name>FuelSummary</name>
    <message>
        <location filename="../src/core/fuel/fuelsummary.cpp" line="+20" />
        <location line="+22" />
        <source>FALLING </source>
        <translation>FALLEND </translation>
    </message>
    <message>
        <location line="-15" />
        <location line="+17" />
        <source>RISING </source>
        <translation>STEIGEND </translation>
    </message>
    <message>
        <location line="-13" />
        <source>STEADY </source>
        <translation>STABIL </translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+41" />
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="-33" />
        <source>Not yet measured</source>
        <translation>Noch nicht gemessen</translation>
    </message>
    <message>
        <location line="+22" />
        <source>no gallons to divide by</source>
        <translation>keine Gallonen, durch die geteilt werden kann</translation>
    </message>
    <message>
        <location line="+22" />
        <source>trend halves divide by zero</source>
        <translation>Trend: Division durch null</translation>
    </message>
</context>
<context>
    <name>FuelUpDialog</name>
    <message>
        <location filename="../src/gui/fuel/fuelupdialog.cpp" line="+33" />
        <source>Critical error. You entered an invalid data type. Please check the format of your input.</source>
        <translation>Kritischer Fehler. Sie haben einen ungültigen Datentyp eingegeben. Bitte prüfen Sie das Format Ihrer Eingabe.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error. You entered the date in an invalid format. Use mm-dd-yy format.</source>
        <translation>Fehler. Das Datum hat ein ungültiges Format. Verwenden Sie das Format MM-TT-JJ.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Error. Date can't be greater than current date</source>
        <translation>Fehler. Das Datum darf nicht nach dem heutigen Datum liegen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an old date. Are you sure this is correct?</source>
        <translation>Sie haben ein altes Datum eingegeben. Ist das wirklich richtig?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. No periods, commas, or non-numeric input allowed</source>
        <translation>Fehler. Punkte, Kommas oder andere Zeichen als Ziffern sind nicht erlaubt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. Please enter the mileage.</source>
        <translation>Fehler. Bitte geben Sie den Tachostand ein.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Please enter the odometer reading.</source>
        <translation>Fehler. Bitte geben Sie den Tachostand ein.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a mileage less than your last update mileage. This will confuse your gas mileage readings. Do you wish to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als der zuletzt eingetragene ist. Das verfälscht Ihre Verbrauchswerte. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered a mileage less than your last update mileage. This will confuse your fuel economy readings. Do you wish to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als der zuletzt eingetragene ist. Das verfälscht Ihre Verbrauchswerte. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading less than your last update odometer reading. This will confuse your fuel use readings. Do you wish to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als der zuletzt eingetragene ist. Das verfälscht Ihre Verbrauchswerte. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You entered an odometer reading less than your last update odometer reading. This will confuse your fuel economy readings. Do you wish to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als der zuletzt eingetragene ist. Das verfälscht Ihre Verbrauchswerte. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>You entered a substantially higher mileage. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You entered a substantially higher odometer reading. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error. Gallons used must be greater than zero</source>
        <translation>Fehler. Die getankten Gallonen müssen größer als null sein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Imperial gallons used must be greater than zero</source>
        <translation>Fehler. Die getankten imperialen Gallonen müssen größer als null sein</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+1" />
        <source>Error. Litres used must be greater than zero</source>
        <translation>Fehler. Die getankten Liter müssen größer als null sein</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Error. No tank holds that much fuel. Please check the amount you entered.</source>
        <translation>Fehler. So viel Kraftstoff fasst kein Tank. Bitte prüfen Sie die eingegebene Menge.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you wish to keep the price and the total as you entered them?</source>
        <translation>Möchten Sie Preis und Gesamtbetrag so behalten, wie Sie sie eingegeben haben?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Are you sure the values you entered are correct?</source>
        <translation>Sind die eingegebenen Werte wirklich richtig?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The mileage you entered is greater than your current mileage. Pressing OK will update the current mileage</source>
        <translation>Der eingegebene Tachostand ist größer als Ihr aktueller Tachostand. Mit OK wird der aktuelle Tachostand aktualisiert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The odometer reading you entered is greater than your current odometer reading. Pressing OK will update the current odometer reading</source>
        <translation>Der eingegebene Tachostand ist größer als Ihr aktueller Tachostand. Mit OK wird der aktuelle Tachostand aktualisiert</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1:</source>
        <comment>a caption</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2):</source>
        <comment>a caption and the currency</comment>
        <translation>%1 (%2):</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Price per imperial gallon</source>
        <translation>Preis pro imperialer Gallone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Price per litre</source>
        <translation>Preis pro Liter</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Price per gallon</source>
        <translation>Preis pro Gallone</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>Update Fuel Usage</source>
        <translation>Tankvorgang eintragen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Torvane logo</source>
        <translation>Torvane-Logo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Last updated:</source>
        <translation>Zuletzt aktualisiert:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mileage last updated:</source>
        <translation>Tachostand zuletzt aktualisiert:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer last updated:</source>
        <translation>Tachostand zuletzt aktualisiert:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Current Mileage:</source>
        <translation>Aktueller Tachostand:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer:</source>
        <translation>Aktueller Tachostand:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Miles travelled since last update:</source>
        <translation>Gefahrene Meilen seit der letzten Aktualisierung:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres travelled since last update:</source>
        <translation>Gefahrene Kilometer seit der letzten Aktualisierung:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter date (mm-dd-yy):</source>
        <translation>Datum eingeben (MM-TT-JJ):</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter Mileage:</source>
        <translation>Tachostand eingeben:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter Odometer:</source>
        <translation>Tachostand eingeben:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter # of gallons used:</source>
        <translation>Getankte Gallonen:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter # of imperial gallons used:</source>
        <translation>Getankte imperiale Gallonen:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Enter # of litres used:</source>
        <translation>Getankte Liter:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Filled the tank</source>
        <translation>Vollgetankt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A fill-up before this one was not logged</source>
        <translation>Ein Tankvorgang davor wurde nicht eingetragen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: the price or the total, and the other is worked out</source>
        <translation>Optional: Preis oder Gesamtbetrag; der andere Wert wird berechnet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+79" />
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+88" />
        <source>The fuel-up</source>
        <translation>Der Tankvorgang</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../src/gui/app/helpviewer.cpp" line="+45" />
        <source>%1 miles</source>
        <translation>%1 Meilen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+2" />
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location line="+4" />
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>imperial gallons</source>
        <translation>imp. Gallonen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane -- HELP</source>
        <translation>Torvane -- HILFE</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Exit Help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>“%1” is not in this help.</source>
        <translation>„%1“ kommt in dieser Hilfe nicht vor.</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Error: could not find or open help file.</source>
        <translation>Fehler: Die Hilfedatei wurde nicht gefunden oder konnte nicht geöffnet werden.</translation>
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
        <translation>Meilen</translation>
    </message>
    <message>
        <location line="+6" />
        <location filename="../src/core/transfer/importing.cpp" line="-1353" />
        <location line="+1" />
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/core/transfer/importing.cpp" line="-2" />
        <source>imperial gallons</source>
        <translation>imp. Gallonen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>US gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/csv.cpp" line="+251" />
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+2" />
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+2" />
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+25" />
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="-23" />
        <source>The file is a spreadsheet workbook, not CSV text. Save it from the spreadsheet as CSV (comma or semicolon separated) and import that file.</source>
        <translation>Die Datei ist eine Tabellenkalkulationsmappe, kein CSV-Text. Speichern Sie sie in der Tabellenkalkulation als CSV (durch Komma oder Semikolon getrennt) und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The file is not text: it holds binary data, as a picture or a program does. Choose a CSV file.</source>
        <translation>Die Datei ist kein Text: Sie enthält Binärdaten wie ein Bild oder ein Programm. Wählen Sie eine CSV-Datei.</translation>
    </message>
    <message>
        <location line="+6" />
        <location filename="../src/core/transfer/importfile.cpp" line="+118" />
        <source>The file holds only blank lines.</source>
        <translation>Die Datei enthält nur Leerzeilen.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/fillupcolumns.cpp" line="+82" />
        <source>column “%1” says “%2”</source>
        <translation>Spalte „%1“ enthält „%2“</translation>
    </message>
    <message>
        <location line="+119" />
        <source>, which reads as %1 or as %2; the file's other amounts do not show which</source>
        <translation>, das als %1 oder als %2 gelesen werden kann; die übrigen Beträge der Datei zeigen nicht, welches gemeint ist</translation>
    </message>
    <message>
        <location line="+12" />
        <source>, not an amount of money</source>
        <translation>, kein Geldbetrag</translation>
    </message>
    <message>
        <location line="+12" />
        <source>, more than any amount Torvane keeps</source>
        <translation>, mehr als jeder Betrag, den Torvane speichert</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+2" />
        <location line="+2" />
        <source>, neither yes nor no</source>
        <translation>, weder ja noch nein</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="-1" />
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the log is full: it can hold at most %1 %2</source>
        <translation>kein Platz mehr: höchstens %1 %2 möglich</translation>
    </message>
    <message>
        <location line="+12" />
        <source>day first</source>
        <translation>mit dem Tag zuerst</translation>
    </message>
    <message>
        <location line="+1" />
        <source>month first</source>
        <translation>mit dem Monat zuerst</translation>
    </message>
    <message>
        <location line="+83" />
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Choose the column that holds: %1.</source>
        <translation>Wählen Sie die Spalte mit: %1.</translation>
    </message>
    <message>
        <location line="+49" />
        <source>The file holds no rows below its header.</source>
        <translation>Die Datei enthält unter der Kopfzeile keine Zeilen.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The dates of this file are written both day first (line %1: %2) and month first (line %3: %4). Choose the order in which to read them; a date that cannot be read so is refused.</source>
        <translation>Die Datumsangaben dieser Datei sind teils mit dem Tag zuerst (Zeile %1: %2), teils mit dem Monat zuerst (Zeile %3: %4) geschrieben. Wählen Sie die Reihenfolge, in der sie gelesen werden; ein Datum, das sich so nicht lesen lässt, wird abgelehnt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The dates of this file can be read day first or month first (line %1: %2 is %3 or %4). Choose the order in which to read them.</source>
        <translation>Die Datumsangaben dieser Datei lassen sich mit dem Tag oder mit dem Monat zuerst lesen (Zeile %1: %2 ist %3 oder %4). Wählen Sie die Reihenfolge, in der sie gelesen werden.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Dates are read %1, as chosen.</source>
        <translation>Datumsangaben werden %1 gelesen, wie ausgewählt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Dates are read %1, as line %2 shows (%3).</source>
        <translation>Datumsangaben werden %1 gelesen, wie Zeile %2 zeigt (%3).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The rows are read from the section %1 (line %2).</source>
        <translation>Die Zeilen werden aus dem Abschnitt %1 (Zeile %2) gelesen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The file is %1 separated.</source>
        <translation>Die Datei ist durch %1 getrennt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The file is UTF-16 text.</source>
        <translation>Die Datei ist UTF-16-Text.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file has more than %1 columns; the first %1 are read.</source>
        <translation>Die Datei hat mehr als %1 Spalten; die ersten %1 werden gelesen.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The file holds the rows of %1 vehicles (column %2). Choose the vehicle whose rows to import.</source>
        <translation>Die Datei enthält Zeilen von %1 Fahrzeugen (Spalte %2). Wählen Sie das Fahrzeug, dessen Zeilen importiert werden sollen.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Only the rows of %1 (column %2) are read: %3 of %4.</source>
        <translation>Nur die Zeilen von %1 (Spalte %2) werden gelesen: %3 von %4.</translation>
    </message>
    <message>
        <location line="+56" />
        <source>Odometer readings are in %1, as column %2 shows, and are converted to %3.</source>
        <translation>Tachostände sind in %1 angegeben, wie Spalte %2 zeigt, und werden in %3 umgerechnet.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The column %1 names no unit; its volumes are taken as %2, the vehicle's unit.</source>
        <translation>Die Spalte %1 nennt keine Einheit; ihre Mengen werden als %2 gelesen, die Einheit des Fahrzeugs.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Volumes are in %1, as column %2 shows, and are converted to %3.</source>
        <translation>Mengen sind in %1 angegeben, wie Spalte %2 zeigt, und werden in %3 umgerechnet.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>unreadable date %1</source>
        <translation>Datum unlesbar: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the date %1 is the program's empty date, not a day</source>
        <translation>das Datum %1 ist das leere Datum des Programms, kein Tag</translation>
    </message>
    <message>
        <location line="+6" />
        <source>dated %1, after today</source>
        <translation>mit Datum %1, nach dem heutigen Tag</translation>
    </message>
    <message>
        <location line="+7" />
        <source>dated %1, more than a year before the vehicle's model year %2</source>
        <translation>mit Datum %1, mehr als ein Jahr vor dem Baujahr %2 des Fahrzeugs</translation>
    </message>
    <message>
        <location line="+47" />
        <source>unreadable odometer %1</source>
        <translation>Tachostand unlesbar: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>names no vehicle in column %1</source>
        <translation>nennt in Spalte %1 kein Fahrzeug</translation>
    </message>
    <message>
        <location line="+9" />
        <source>a quoted field is not closed before the end of the file</source>
        <translation>ein Feld in Anführungszeichen ist vor dem Dateiende nicht geschlossen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the row has more fields than the header: a number with a decimal comma must stand in quotes in a comma separated file</source>
        <translation>die Zeile hat mehr Felder als die Kopfzeile: Eine Zahl mit Dezimalkomma muss in einer durch Kommas getrennten Datei in Anführungszeichen stehen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the row has more fields than the header</source>
        <translation>die Zeile hat mehr Felder als die Kopfzeile</translation>
    </message>
    <message>
        <location line="+19" />
        <source>... and %1 more notes.</source>
        <translation>... und %1 weitere Hinweise.</translation>
    </message>
    <message>
        <location line="+24" />
        <source> (a spreadsheet may have read %1.%2 as %3)</source>
        <translation> (eine Tabellenkalkulation hat %1.%2 vielleicht als %3 gelesen)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importfile.cpp" line="+5" />
        <source>The file has one column, whose cells hold whole lines (%1): each line was saved as one quoted text. Save it again as CSV with the %2 as separator.</source>
        <translation>Die Datei hat nur eine Spalte, deren Zellen ganze Zeilen enthalten (%1): Jede Zeile wurde als ein Text in Anführungszeichen gespeichert. Speichern Sie sie erneut als CSV mit %2 als Trennzeichen.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file has one column: its first line (%1) holds no comma, semicolon or tab between the names of its columns.</source>
        <translation>Die Datei hat nur eine Spalte: Ihre erste Zeile (%1) enthält kein Komma, Semikolon oder Tabulatorzeichen zwischen den Spaltennamen.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/importing.cpp" line="+71" />
        <source>Column %1 is not read: column %2 gives the same.</source>
        <translation>Spalte %1 wird nicht gelesen: Spalte %2 enthält dasselbe.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>the price per %1</source>
        <translation>Preis pro %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the total paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Column %1 holds %2, as chosen.</source>
        <translation>Spalte %1 enthält %2, wie ausgewählt.</translation>
    </message>
    <message>
        <location line="-297" />
        <source>Amounts are read with a decimal point, as line %1 shows (%2): %3 on line %4 is %5.</source>
        <translation>Beträge werden mit Dezimalpunkt gelesen, wie Zeile %1 zeigt (%2): %3 in Zeile %4 ist %5.</translation>
    </message>
    <message>
        <location line="-363" />
        <source>"%1"</source>
        <comment>a name or a cell from the file, quoted</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+254" />
        <source>Dates are read %1, as the file names their form (line %2: %3).</source>
        <translation>Datumsangaben werden %1 gelesen, wie die Datei ihre Form angibt (Zeile %2: %3).</translation>
    </message>
    <message>
        <location line="+93" />
        <source>Amounts are written with a decimal point (line %1: %2) and with a decimal comma (line %3: %4); one that reads both ways, as “1,234” does, is refused.</source>
        <translation>Beträge sind teils mit Dezimalpunkt (Zeile %1: %2), teils mit Dezimalkomma (Zeile %3: %4) geschrieben; ein Betrag, der sich auf beide Arten lesen lässt, wie „1,234“, wird abgelehnt.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Amounts are read with a decimal comma, as line %1 shows (%2): %3 on line %4 is %5.</source>
        <translation>Beträge werden mit Dezimalkomma gelesen, wie Zeile %1 zeigt (%2): %3 in Zeile %4 ist %5.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Column %1 names the unit of each row; figures in another unit are converted to %2.</source>
        <translation>Spalte %1 nennt die Einheit jeder Zeile; Werte in einer anderen Einheit werden in %2 umgerechnet.</translation>
    </message>
    <message>
        <location line="+66" />
        <source>column %1 names no unit known here: %2</source>
        <translation>Spalte %1 nennt keine hier bekannte Einheit: %2</translation>
    </message>
    <message>
        <location line="+137" />
        <source>economy %1 %2: less than %3 %4</source>
        <translation>Verbrauch %1 %2: weniger als %3 %4</translation>
    </message>
    <message>
        <location line="+1" />
        <source>economy %1 %2: more than %3 %4</source>
        <translation>Verbrauch %1 %2: mehr als %3 %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>economy %1 %2: %3% above the average %4 %5</source>
        <translation>Verbrauch %1 %2: %3 % über dem Durchschnitt (%4 %5)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>economy %1 %2: %3% below the average %4 %5</source>
        <translation>Verbrauch %1 %2: %3 % unter dem Durchschnitt (%4 %5)</translation>
    </message>
    <message>
        <location line="+72" />
        <source>Column %1 holds %2: its figures follow the volumes.</source>
        <translation>Spalte %1 enthält %2: Die Zahlen wachsen mit den Mengen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column %1 holds %2: its figures do not follow the volumes.</source>
        <translation>Spalte %1 enthält %2: Die Zahlen wachsen nicht mit den Mengen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Column %1 may hold %2 or the total paid; it is read as %2 until you choose.</source>
        <translation>Spalte %1 kann %2 oder den Gesamtbetrag enthalten; sie wird als %2 gelesen, bis Sie eine Auswahl treffen.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Prices are per %1, as column %2 shows, and are converted to prices per %3.</source>
        <translation>Preise gelten pro %1, wie Spalte %2 zeigt, und werden in Preise pro %3 umgerechnet.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>unreadable %1 %2</source>
        <translation>%1 unlesbar: %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 below zero %2</source>
        <translation>%1 unter null: %2</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Volumes are read with a decimal comma (line %1: %2).</source>
        <translation>Mengen werden mit Dezimalkomma gelesen (Zeile %1: %2).</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 %2: less than %3, too little for a fill-up</source>
        <translation>%1 %2: weniger als %3, zu wenig für einen Tankvorgang</translation>
    </message>
    <message>
        <location line="+5" />
        <source>no tank holds %1 %2</source>
        <translation>kein Tank fasst %1 %2</translation>
    </message>
    <message>
        <location line="+21" />
        <source>its price %1 for %2 %3 makes %4, not its total %5</source>
        <translation>ihr Preis %1 für %2 %3 ergibt %4, nicht ihren Gesamtbetrag %5</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The rows are taken in odometer order, not in the order of the file.</source>
        <translation>Die Zeilen werden nach Tachostand geordnet übernommen, nicht in der Reihenfolge der Datei.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>the log already holds a fuel-up on this date at this odometer</source>
        <translation>das Tankbuch enthält bereits einen Tankvorgang an diesem Datum bei diesem Tachostand</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the log already holds a fuel-up at this odometer (%1)</source>
        <translation>das Tankbuch enthält bereits einen Tankvorgang bei diesem Tachostand (%1)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>between two fill-ups of the log (%1 to %2), whose economy already counts its distance</source>
        <translation>zwischen zwei Tankvorgängen des Tankbuchs (%1 bis %2), deren Verbrauch diese Strecke bereits enthält</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+329" />
        <source>repeats line %1; added once</source>
        <translation>wiederholt Zeile %1; einmal hinzugefügt</translation>
    </message>
    <message>
        <location line="-326" />
        <source>the same odometer as line %1</source>
        <translation>derselbe Tachostand wie Zeile %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>fuel-ups</source>
        <translation>Tankvorgänge</translation>
    </message>
    <message>
        <location line="+146" />
        <source>its %1 %2 bring line %3 to %4%5</source>
        <translation>ihre %1 %2 bringen Zeile %3 auf %4%5</translation>
    </message>
    <message>
        <location line="+11" />
        <source>its economy runs across line %1, which is not imported</source>
        <translation>ihr Verbrauch reicht über Zeile %1, die nicht importiert wird</translation>
    </message>
    <message>
        <location line="+5" />
        <source>dated %1, before line %2 (%3) at a lower odometer</source>
        <translation>mit Datum %1, vor Zeile %2 (%3) mit niedrigerem Tachostand</translation>
    </message>
    <message>
        <location line="+6" />
        <source>dated %1, before the log's fill-up at %2 (%3)</source>
        <translation>mit Datum %1, vor dem Tankvorgang des Tankbuchs bei %2 (%3)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>dated %1, after the log's reading of %2 (%3), which is higher</source>
        <translation>mit Datum %1, nach dem höheren Tachostand %2 des Tankbuchs (%3)</translation>
    </message>
    <message>
        <location line="+96" />
        <source>double quotes in the description become apostrophes</source>
        <translation>doppelte Anführungszeichen in der Beschreibung werden zu Apostrophen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>line breaks in the description become blanks</source>
        <translation>Zeilenumbrüche in der Beschreibung werden zu Leerzeichen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>control characters in the description become blanks</source>
        <translation>Steuerzeichen in der Beschreibung werden zu Leerzeichen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>description cut to its first %1 characters</source>
        <translation>Beschreibung auf die ersten %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The file lists the newest entry first; the entries are added oldest first.</source>
        <translation>Die Datei führt den neuesten Eintrag zuerst auf; die Einträge werden mit dem ältesten zuerst hinzugefügt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>the log already holds this entry</source>
        <translation>dieser Eintrag ist bereits vorhanden</translation>
    </message>
    <message>
        <location line="+10" />
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+32" />
        <location line="+10" />
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-6" />
        <source>The file is too large to be a log (more than %1 MB).</source>
        <translation>Die Datei ist zu groß für ein Tankbuch oder Wartungsheft (mehr als %1 MB).</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The fuel log could not be read whole, so nothing can be added to it: %1</source>
        <translation>Das Tankbuch konnte nicht vollständig gelesen werden, daher kann nichts hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The partial fill-ups and prices of the fuel log cannot be read, so nothing can be added to it: %1</source>
        <translation>Die Teilbetankungen und Preise des Tankbuchs können nicht gelesen werden, daher kann nichts hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The maintenance log could not be read whole, so nothing can be added to it: %1</source>
        <translation>Das Wartungsheft konnte nicht vollständig gelesen werden, daher kann nichts hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The costs of the maintenance log cannot be read, so nothing can be added to it: %1</source>
        <translation>Die Kosten des Wartungshefts können nicht gelesen werden, daher kann nichts hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+72" />
        <source>There are no rows to add.</source>
        <translation>Es gibt keine Zeilen zum Hinzufügen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The log changed while the preview was open. Nothing was added; please import the file again.</source>
        <translation>Die Daten wurden geändert, während die Vorschau geöffnet war. Es wurde nichts hinzugefügt; bitte importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <location line="+68" />
        <source>fuel log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>maintenance log</source>
        <translation>Wartungsheft</translation>
    </message>
</context>
<context>
    <name>ImportUndo</name>
    <message>
        <location filename="../src/core/transfer/importundo.cpp" line="-186" />
        <source>fuel log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>maintenance log</source>
        <translation>Wartungsheft</translation>
    </message>
    <message>
        <location line="+136" />
        <source>There is no import into the %1 to take back.</source>
        <translation>Es gibt keinen Import in das %1, der rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+13" />
        <source>The last import cannot be taken back: %1</source>
        <translation>Der letzte Import kann nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The last import can no longer be taken back: the %1 changed after it.</source>
        <translation>Der letzte Import kann nicht mehr rückgängig gemacht werden: Das %1 wurde danach geändert.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/app/language.cpp" line="+50" />
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>LogLimit</name>
    <message>
        <location filename="../src/core/store/loglimit.cpp" line="+14" />
        <source>The %1 is full: it holds %2 %3, the most Torvane keeps, so this %4 cannot be added. Delete old entries in the %1 (%5, then Delete Entry) and enter it again.</source>
        <translation>Das %1 ist voll: Es enthält %2 %3, die Höchstzahl, die Torvane aufbewahrt; daher kann dieser Eintrag (%4) nicht hinzugefügt werden. Löschen Sie alte Einträge im %1 (%5, dann 'Eintrag löschen') und geben Sie ihn erneut ein.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The %1 holds %2 %3, more than the %4 Torvane keeps. Delete old entries in the %1 (%5, then Delete Entry) until %4 are left.</source>
        <translation>Das %1 enthält %2 %3, mehr als die %4, die Torvane aufbewahrt. Löschen Sie alte Einträge im %1 (%5, dann 'Eintrag löschen'), bis %4 übrig sind.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The %1 has changed since it was shown. It is now shown as it is; please select the entry to delete again.</source>
        <translation>Das %1 hat sich geändert, seit es angezeigt wurde. Es wird jetzt im aktuellen Stand angezeigt; bitte wählen Sie den zu löschenden Eintrag erneut aus.</translation>
    </message>
</context>
<context>
    <name>MaintLog</name>
    <message>
        <location filename="../src/core/maintlog/maintlogfile.cpp" line="+30" />
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
</context>
<context>
    <name>MaintRules</name>
    <message>
        <location filename="../src/core/maintlog/maintrules.cpp" line="+100" />
        <source>maintenance log</source>
        <translation>Wartungsheft</translation>
    </message>
    <message>
        <location line="+1" />
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Maintenance Log</source>
        <translation>Wartungsheft anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
</context>
<context>
    <name>MaintenanceEntryDialog</name>
    <message>
        <location filename="../src/gui/maintlog/maintenanceentrydialog.cpp" line="+32" />
        <source>Error. You entered the date in an invalid format. Use mm-dd-yy.</source>
        <translation>Fehler. Das Datum hat ein ungültiges Format. Verwenden Sie MM-TT-JJ.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error. Date can't be greater than current date</source>
        <translation>Fehler. Das Datum darf nicht nach dem heutigen Datum liegen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an old date. Are you sure this is correct?</source>
        <translation>Sie haben ein altes Datum eingegeben. Ist das wirklich richtig?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Error. No periods, commas, or non-numeric input allowed</source>
        <translation>Fehler. Punkte, Kommas oder andere Zeichen als Ziffern sind nicht erlaubt</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. Please enter the mileage.</source>
        <translation>Fehler. Bitte geben Sie den Tachostand ein.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. Please enter the odometer reading.</source>
        <translation>Fehler. Bitte geben Sie den Tachostand ein.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. The mileage is too large.</source>
        <translation>Fehler. Der Tachostand ist zu groß.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error. The odometer reading is too large.</source>
        <translation>Fehler. Der Tachostand ist zu groß.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You entered a substantially higher or lower mileage. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren oder niedrigeren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered a substantially higher or lower odometer reading. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren oder niedrigeren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. The description cannot contain a double quote (").</source>
        <translation>Fehler. Die Beschreibung darf kein doppeltes Anführungszeichen (") enthalten.</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+4" />
        <source>Add Entry to Maintenance Log</source>
        <translation>Eintrag ins Wartungsheft</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mileage</source>
        <translation>Tachostand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer</source>
        <translation>Tachostand</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1)</source>
        <translation>Kosten (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: what the work cost</source>
        <translation>Optional: Kosten der Arbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+82" />
        <source>The entry</source>
        <translation>Der Eintrag</translation>
    </message>
</context>
<context>
    <name>MaintenanceLog</name>
    <message>
        <location filename="../src/core/store/catalogue.cpp" line="+5" />
        <source>Maintenance log started</source>
        <translation>Wartungsheft begonnen</translation>
    </message>
</context>
<context>
    <name>MaintenanceLogView</name>
    <message>
        <location filename="../src/gui/maintlog/maintenancelogview.cpp" line="+29" />
        <source>Fatal Error: could not access log file. You may need to restore from backup.</source>
        <translation>Schwerer Fehler: Kein Zugriff auf die Datei des Wartungshefts. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Fatal Error: Cannot access log file, or printer is unavailable or not ready.</source>
        <translation>Schwerer Fehler: Kein Zugriff auf die Datei des Wartungshefts, oder der Drucker ist nicht verfügbar oder nicht bereit.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+141" />
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <location line="-140" />
        <location line="+141" />
        <source>MILEAGE</source>
        <translation>TACHOSTAND</translation>
    </message>
    <message>
        <location line="-140" />
        <location line="+140" />
        <source>ODOMETER</source>
        <translation>TACHOSTAND</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+142" />
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <location line="-141" />
        <location line="+140" />
        <source>COST</source>
        <translation>KOSTEN</translation>
    </message>
    <message>
        <location line="-132" />
        <location line="+7" />
        <source>Maintenance Log</source>
        <translation>Wartungsheft</translation>
    </message>
    <message>
        <location line="-7" />
        <source>Print Maintenance Log</source>
        <translation>Wartungsheft drucken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error: The maintenance log was not read completely, so no entry can be deleted. You may need to restore from backup.</source>
        <translation>Fehler: Das Wartungsheft wurde nicht vollständig gelesen, daher kann kein Eintrag gelöscht werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+92" />
        <source>The deletion</source>
        <translation>Das Löschen</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Torvane -- Maintenance Log -- %1</source>
        <translation>Torvane -- Wartungsheft -- %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane -- Maintenance Log: %1</source>
        <translation>Torvane -- Wartungsheft: %1</translation>
    </message>
</context>
<context>
    <name>MileageDialog</name>
    <message>
        <location filename="../src/gui/status/mileagedialog.cpp" line="+25" />
        <location line="+7" />
        <source>Mileage Update</source>
        <translation>Tachostand aktualisieren</translation>
    </message>
    <message>
        <location line="-7" />
        <location line="+7" />
        <source>Odometer Update</source>
        <translation>Tachostand aktualisieren</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mileage log picture</source>
        <translation>Bild zum Tachostand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer log picture</source>
        <translation>Bild zum Tachostand</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Current Mileage:</source>
        <translation>Aktueller Tachostand:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer:</source>
        <translation>Aktueller Tachostand:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter new mileage:</source>
        <translation>Neuer Tachostand:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter new odometer reading:</source>
        <translation>Neuer Tachostand:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Update fuel usage</source>
        <translation>Tankvorgang eintragen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+72" />
        <source>The new mileage</source>
        <translation>Der neue Tachostand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The new odometer reading</source>
        <translation>Der neue Tachostand</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <location filename="../src/core/store/money.cpp" line="+131" />
        <source>Error. Please enter an amount of money, such as %1, or leave the box empty.</source>
        <translation>Fehler. Bitte geben Sie einen Geldbetrag ein, z. B. %1, oder lassen Sie das Feld leer.</translation>
    </message>
</context>
<context>
    <name>NewVehicleDialog</name>
    <message>
        <location filename="../src/gui/setup/newvehicledialog.cpp" line="+59" />
        <source>TVN - Setup</source>
        <translation>TVN - Einrichtung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>SETUP NEW VEHICLE</source>
        <translation>NEUES FAHRZEUG EINRICHTEN</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Please enter the following preliminary information to set up a profile for your vehicle. You must finish ALL the setup screens to correctly setup your vehicle. You can modify the settings later.</source>
        <translation>Bitte geben Sie die folgenden Grunddaten ein, um ein Profil für Ihr Fahrzeug anzulegen. Sie müssen ALLE Einrichtungsbildschirme durchlaufen, damit Ihr Fahrzeug richtig eingerichtet wird. Sie können die Einstellungen später ändern.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+4" />
        <location line="+60" />
        <source>Enter the</source>
        <translation>Bitte eingeben:</translation>
    </message>
    <message>
        <location line="-64" />
        <source>YEAR</source>
        <translation>BAUJAHR</translation>
    </message>
    <message>
        <location line="+0" />
        <source>of your vehicle (Example: 1999)  --&gt;</source>
        <translation>Ihres Fahrzeugs (Beispiel: 1999)  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a</source>
        <translation>Bitte eingeben:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <location line="+0" />
        <source>of your vehicle (Example: Bob's Bomber LX)  --&gt;</source>
        <translation>Ihres Fahrzeugs (Beispiel: Bob's Bomber LX)  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the</source>
        <translation>Wählen Sie die</translation>
    </message>
    <message>
        <location line="+0" />
        <source>UNITS</source>
        <translation>EINHEITEN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>you count in for this vehicle  --&gt;</source>
        <translation>für dieses Fahrzeug  --&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+61" />
        <source>of your vehicle (Example: 27999)  --&gt;</source>
        <translation>Ihres Fahrzeugs (Beispiel: 27999)  --&gt;</translation>
    </message>
    <message>
        <location line="-52" />
        <source>This program also has a Maintenance Log feature. It will do the following for you:</source>
        <translation>Dieses Programm bietet außerdem ein Wartungsheft. Es erledigt Folgendes für Sie:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Would you like to keep a maintenance log for this vehicle?  --&gt;</source>
        <translation>Möchten Sie für dieses Fahrzeug ein Wartungsheft führen?  --&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The following screens set up maintenance intervals. Please have your owner's manual handy; or, you may accept or modify the  default settings. The maintenance phases are as follows:</source>
        <translation>Auf den folgenden Bildschirmen richten Sie die Wartungsintervalle ein. Halten Sie bitte die Betriebsanleitung Ihres Fahrzeugs bereit; Sie können die Voreinstellungen aber auch übernehmen oder ändern. Die Wartungsphasen sind:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Phase I Maintenance -- recommended and routine maintenance for your vehicle.</source>
        <translation>Phase-I-Wartung -- empfohlene und regelmäßige Wartung für Ihr Fahrzeug.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase II Maintenance -- miscellaneous other necessary maintenance items</source>
        <translation>Phase-II-Wartung -- verschiedene weitere notwendige Wartungspunkte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase III Maintenance -- schedule fluid level checks. May not be necessary for your vehicle</source>
        <translation>Phase-III-Wartung -- Füllstandskontrollen planen. Für Ihr Fahrzeug möglicherweise nicht nötig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phase IV Maintenance -- other maintenance items. May not be applicable to you -- good for mechanics.</source>
        <translation>Phase-IV-Wartung -- sonstige Wartungsarbeiten. Für Sie vielleicht nicht zutreffend -- gut für Schrauber.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&gt;&gt; Continue &gt;&gt;</source>
        <translation>&gt;&gt; Weiter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+30" />
        <source>CURRENT MILEAGE</source>
        <translation>AKTUELLER TACHOSTAND</translation>
    </message>
    <message>
        <location line="+0" />
        <source>CURRENT ODOMETER</source>
        <translation>AKTUELLER TACHOSTAND</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This program has a Fuel Economy Tracking feature. It will do the following for you:</source>
        <translation>Dieses Programm bietet eine Verbrauchserfassung. Sie erledigt Folgendes für Sie:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This program has a Gas Mileage Tracking feature. It will do the following for you:</source>
        <translation>Dieses Programm bietet eine Verbrauchserfassung. Sie erledigt Folgendes für Sie:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>-- Monitor current and average fuel economy, monitor long-term increases or decreases in your fuel economy to alert you to potential problems, and keep a continuous fuel economy log you can view or print.</source>
        <translation>-- Überwacht den aktuellen und den durchschnittlichen Verbrauch sowie langfristige Zu- und Abnahmen des Verbrauchs, um Sie auf mögliche Probleme hinzuweisen, und führt ein lückenloses Tankbuch, das Sie ansehen oder drucken können.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>-- Monitor current and average gas mileage, monitor long-term increases or decreases in your gas mileage to alert you to potential problems, and keep a continuous gas mileage log you can view or print.</source>
        <translation>-- Überwacht den aktuellen und den durchschnittlichen Verbrauch sowie langfristige Zu- und Abnahmen des Verbrauchs, um Sie auf mögliche Probleme hinzuweisen, und führt ein lückenloses Tankbuch, das Sie ansehen oder drucken können.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>-- Monitor current and average fuel use, monitor long-term increases or decreases in your fuel use to alert you to potential problems, and keep a continuous fuel use log you can view or print.</source>
        <translation>-- Überwacht den aktuellen und den durchschnittlichen Verbrauch sowie langfristige Zu- und Abnahmen des Verbrauchs, um Sie auf mögliche Probleme hinzuweisen, und führt ein lückenloses Tankbuch, das Sie ansehen oder drucken können.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Would you like to track fuel economy on this vehicle?  --&gt;</source>
        <translation>Möchten Sie den Verbrauch dieses Fahrzeugs erfassen?  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Would you like to track gas mileage on this vehicle?  --&gt;</source>
        <translation>Möchten Sie den Verbrauch dieses Fahrzeugs erfassen?  --&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Would you like to track fuel use on this vehicle?  --&gt;</source>
        <translation>Möchten Sie den Verbrauch dieses Fahrzeugs erfassen?  --&gt;</translation>
    </message>
    <message>
        <location line="+6" />
        <source>-- Keep a continuous maintenance log with the date, mileage, and nature of all maintenance to your vehicle, as recommended by this program. It is a useful reference, especially if you want to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.</source>
        <translation>-- Führt ein lückenloses Wartungsheft mit Datum, Tachostand und Art aller Wartungsarbeiten an Ihrem Fahrzeug, wie von diesem Programm empfohlen. Es ist ein nützlicher Nachweis, besonders wenn Sie Ihr Fahrzeug verkaufen und Interessenten die Wartungshistorie zeigen möchten.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>-- Keep a continuous maintenance log with the date, odometer reading, and nature of all maintenance to your vehicle, as recommended by this program. It is a useful reference, especially if you want to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.</source>
        <translation>-- Führt ein lückenloses Wartungsheft mit Datum, Tachostand und Art aller Wartungsarbeiten an Ihrem Fahrzeug, wie von diesem Programm empfohlen. Es ist ein nützlicher Nachweis, besonders wenn Sie Ihr Fahrzeug verkaufen und Interessenten die Wartungshistorie zeigen möchten.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <location line="+84" />
        <source>The registration of %1</source>
        <translation>Das Anlegen von %1</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <location filename="../src/cli/notify.cpp" line="+27" />
        <source>%1 overdue</source>
        <translation>%1 überfällig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 due</source>
        <translation>%1 fällig</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+109" />
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+27" />
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <location line="+19" />
        <source>%n vehicles: %1</source>
        <translation>
            <numerusform>%n Fahrzeug: %1</numerusform>
            <numerusform>%n Fahrzeuge: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+4" />
        <source>and %1 more likely due, estimated</source>
        <translation>und %1 weitere wahrscheinlich fällig, geschätzt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some vehicles could not be read (torvane --due says why)</source>
        <translation>Einige Fahrzeuge konnten nicht gelesen werden (torvane --due nennt den Grund)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>1 vehicle could not be read (torvane --due says why)</source>
        <translation>1 Fahrzeug konnte nicht gelesen werden (torvane --due nennt den Grund)</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%n vehicles could not be read (torvane --due says why)</source>
        <translation>
            <numerusform>%n Fahrzeuge konnten nicht gelesen werden (torvane --due nennt den Grund)</numerusform>
            <numerusform>%n Fahrzeuge konnten nicht gelesen werden (torvane --due nennt den Grund)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%n file(s) in the data folder left by a sync service (torvane --due names them)</source>
        <translation>
            <numerusform>%n Datei im Datenordner von einem Synchronisierungsdienst abgelegt (torvane --due nennt sie)</numerusform>
            <numerusform>%n Dateien im Datenordner von einem Synchronisierungsdienst abgelegt (torvane --due nennt sie)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Torvane: service likely due soon (estimated)</source>
        <translation>Torvane: Wartung wahrscheinlich bald fällig (geschätzt)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Torvane: vehicles could not be read</source>
        <translation>Torvane: Fahrzeuge konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Torvane: service due</source>
        <translation>Torvane: Wartung fällig</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Torvane: copies left by a sync service</source>
        <translation>Torvane: Kopien eines Synchronisierungsdienstes</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Open Torvane</source>
        <translation>Torvane öffnen</translation>
    </message>
    <message>
        <location line="+42" />
        <source>no reminder shown: %1</source>
        <translation>keine Erinnerung angezeigt: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../src/core/platform/notifier.cpp" line="+58" />
        <source>no session bus (%1)</source>
        <translation>kein Sitzungsbus (%1)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>no notification service (%1)</source>
        <translation>kein Benachrichtigungsdienst (%1)</translation>
    </message>
    <message>
        <location line="+29" />
        <source>the notification service refused it (%1)</source>
        <translation>der Benachrichtigungsdienst hat sie abgelehnt (%1)</translation>
    </message>
</context>
<context>
    <name>OdometerEstimate</name>
    <message>
        <location filename="../src/core/status/odometerestimate.cpp" line="+141" />
        <source>about %1 mi a day</source>
        <translation>etwa %1 Meilen am Tag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>about %1 km a day</source>
        <translation>etwa %1 km am Tag</translation>
    </message>
    <message>
        <location line="+121" />
        <source>No estimate of today's reading: fewer than two readings in the last year</source>
        <translation>Keine Schätzung des heutigen Tachostands: weniger als zwei Tachostände im letzten Jahr</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No estimate of today's reading: the readings of the last year lie less than %1 days apart</source>
        <translation>Keine Schätzung des heutigen Tachostands: die Tachostände des letzten Jahres liegen weniger als %1 Tage auseinander</translation>
    </message>
    <message>
        <location line="+8" />
        <source>≈ %1 today, not driven lately</source>
        <translation>≈ %1 heute, zuletzt nicht gefahren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>≈ %1 today, %2</source>
        <translation>≈ %1 heute, %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 has no date</source>
        <translation>%1 hat kein Datum</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 on %2 is dated after today</source>
        <translation>%1 am %2 ist nach heute datiert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 on %2 is out of step with the readings before and after it</source>
        <translation>%1 am %2 passt nicht zu den Tachoständen davor und danach</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 on %2 is further from the readings around it than a car is driven</source>
        <translation>%1 am %2 liegt weiter von den Tachoständen daneben entfernt, als ein Auto fährt</translation>
    </message>
    <message>
        <location line="+14" />
        <source>likely due by %1, estimated</source>
        <translation>wahrscheinlich fällig bis %1, geschätzt</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../src/gui/widgets/printer.cpp" line="+202" />
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+3" />
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../src/core/setup/profile.cpp" line="-191" />
        <source>Fatal File Error. Unable to open files, or file CarInfo.Dat is corrupt or missing</source>
        <translation>Schwerer Dateifehler. Dateien können nicht geöffnet werden, oder die Datei CarInfo.Dat ist beschädigt oder fehlt</translation>
    </message>
    <message>
        <location line="+156" />
        <source>Are you sure that the current mileage of your car is 0?</source>
        <translation>Beträgt der aktuelle Tachostand Ihres Fahrzeugs wirklich 0?</translation>
    </message>
    <message>
        <location line="-146" />
        <source>The vehicle year you entered is not valid. Please select a year between 1900 and 2050</source>
        <translation>Das eingegebene Baujahr ist ungültig. Bitte wählen Sie ein Jahr zwischen 1900 und 2050</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The vehicle description you entered is not valid. Please enter a longer description</source>
        <translation>Die eingegebene Fahrzeugbezeichnung ist ungültig. Bitte geben Sie eine längere Bezeichnung ein</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The vehicle description you entered is not valid. It cannot contain a control character or any of the characters " \ / : * ? &lt; &gt; |. Please change vehicle description.</source>
        <translation>Die eingegebene Fahrzeugbezeichnung ist ungültig. Sie darf keine Steuerzeichen und keines der Zeichen " \ / : * ? &lt; &gt; | enthalten. Bitte ändern Sie die Fahrzeugbezeichnung.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The vehicle description you entered is not valid. It cannot end with a blank or a period. Please change vehicle description.</source>
        <translation>Die eingegebene Fahrzeugbezeichnung ist ungültig. Sie darf nicht mit einem Leerzeichen oder einem Punkt enden. Bitte ändern Sie die Fahrzeugbezeichnung.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error. Please change vehicle description.</source>
        <translation>Dateifehler. Bitte ändern Sie die Fahrzeugbezeichnung.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Torvane keeps at most 50 vehicles and 50 are set up. Please delete a vehicle before setting up a new one.</source>
        <translation>Torvane verwaltet höchstens 50 Fahrzeuge, und 50 sind eingerichtet. Bitte löschen Sie ein Fahrzeug, bevor Sie ein neues einrichten.</translation>
    </message>
    <message>
        <location line="+121" />
        <source>Invalid Mileage. No commas, periods, or other characters allowed</source>
        <translation>Ungültiger Tachostand. Keine Kommas, Punkte oder anderen Zeichen erlaubt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invalid Odometer. No commas, periods, or other characters allowed</source>
        <translation>Ungültiger Tachostand. Keine Kommas, Punkte oder anderen Zeichen erlaubt</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Are you sure that the current odometer reading of your car is 0?</source>
        <translation>Beträgt der aktuelle Tachostand Ihres Fahrzeugs wirklich 0?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>exists already</source>
        <translation>existiert bereits</translation>
    </message>
</context>
<context>
    <name>RecordLine</name>
    <message>
        <location filename="../src/core/store/recordline.cpp" line="+321" />
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <location filename="../src/core/store/registry.cpp" line="+116" />
        <source>input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <location line="+21" />
        <source>date without closing #</source>
        <translation>Datum ohne schließendes #</translation>
    </message>
    <message>
        <location line="+5" />
        <source>bad date #%1#</source>
        <translation>ungültiges Datum #%1#</translation>
    </message>
    <message>
        <location line="+52" />
        <source>not a number: %1</source>
        <translation>keine Zahl: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+10" />
        <source>value out of range: %1</source>
        <translation>Wert außerhalb des gültigen Bereichs: %1</translation>
    </message>
    <message>
        <location line="+21" />
        <source>not a date: %1</source>
        <translation>kein Datum: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>a field is missing</source>
        <translation>ein Feld fehlt</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/core/store/registry.cpp" line="+3" />
        <source>not a vehicle's line (year, description, mileage, gas log, maintenance log, file name, date)</source>
        <translation>keine Fahrzeugzeile (Baujahr, Bezeichnung, Tachostand, Tankbuch, Wartungsheft, Dateiname, Datum)</translation>
    </message>
    <message>
        <location line="-41" />
        <location line="+48" />
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="-45" />
        <source>"%1" is a file of the vehicle on line %2</source>
        <translation>„%1“ ist eine Datei des Fahrzeugs in Zeile %2</translation>
    </message>
    <message>
        <location line="+158" />
        <source>line %1: mileage out of range</source>
        <translation>Zeile %1: Tachostand außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+22" />
        <source>no vehicle registered</source>
        <translation>kein Fahrzeug eingerichtet</translation>
    </message>
    <message>
        <location line="+4" />
        <source>more than %1 vehicles</source>
        <translation>mehr als %1 Fahrzeuge</translation>
    </message>
    <message>
        <location line="+32" />
        <location filename="../src/core/store/registrychanges.cpp" line="+22" />
        <source>no such vehicle</source>
        <translation>kein solches Fahrzeug</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/core/store/schedule.cpp" line="+179" />
        <source>line %1: a value does not fit its field</source>
        <translation>Zeile %1: ein Wert passt nicht in sein Feld</translation>
    </message>
    <message>
        <location filename="../src/core/store/estimated.cpp" line="+45" />
        <source>%1 is no catalogue item</source>
        <translation>%1 ist kein Wartungspunkt des Katalogs</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <location filename="../src/core/app/selection.cpp" line="-126" />
        <source>&lt;Setup New Car&gt;</source>
        <translation>&lt;Neues Fahrzeug einrichten&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>no such vehicle</source>
        <translation>kein solches Fahrzeug</translation>
    </message>
    <message numerus="yes">
        <location line="+89" />
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SelectionWindow</name>
    <message>
        <location filename="../src/gui/app/selectionwindow.cpp" line="+33" />
        <source>Fatal Error. Could not access file. You may need to restore from backup.</source>
        <translation>Schwerer Fehler. Auf die Datei konnte nicht zugegriffen werden. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error: The selected vehicle is no longer in carinfo.dat. The list has been refreshed.</source>
        <translation>Fehler: Das ausgewählte Fahrzeug steht nicht mehr in carinfo.dat. Die Liste wurde aktualisiert.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Please close the open vehicle first.</source>
        <translation>Bitte schließen Sie zuerst das geöffnete Fahrzeug.</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+4" />
        <source>Select Vehicle</source>
        <translation>Fahrzeug auswählen</translation>
    </message>
    <message>
        <location line="-1" />
        <source>To set up a new vehicle, select &lt;Setup New Car&gt;</source>
        <translation>Um ein neues Fahrzeug einzurichten, wählen Sie &lt;Neues Fahrzeug einrichten&gt;</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Fahrzeug löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Backup...</source>
        <translation>Sichern...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Remind me at login</source>
        <translation>Beim Anmelden erinnern</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Error: Could not change the reminder at login. %1</source>
        <translation>Fehler: Die Erinnerung beim Anmelden konnte nicht geändert werden. %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Fatal Error: Could not open or find file carinfo.dat in the TVNDATA directory.</source>
        <translation>Schwerer Fehler: Die Datei carinfo.dat im Ordner TVNDATA wurde nicht gefunden oder konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Some lines of carinfo.dat cannot be used:

%1

Torvane never follows these lines and keeps them as they are; the other vehicles can be used. Delete Vehicle removes such a line alone and leaves the files it names as they are.</source>
        <translation>Einige Zeilen von carinfo.dat können nicht verwendet werden:

%1

Torvane folgt diesen Zeilen nie und lässt sie, wie sie sind; die anderen Fahrzeuge können verwendet werden. „Fahrzeug löschen“ entfernt nur eine solche Zeile und lässt die Dateien, die sie nennt, unverändert.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>(line %1 of carinfo.dat cannot be used)</source>
        <translation>(Zeile %1 von carinfo.dat kann nicht verwendet werden)</translation>
    </message>
    <message>
        <location line="+84" />
        <source>“%1”, with its fuel and maintenance logs</source>
        <translation>„%1“ mit Tankbuch und Wartungsheft</translation>
    </message>
    <message>
        <location line="+2" />
        <source>“%1”, with its fuel log</source>
        <translation>„%1“ mit Tankbuch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>“%1”, with its maintenance log</source>
        <translation>„%1“ mit Wartungsheft</translation>
    </message>
    <message>
        <location line="+1" />
        <source>“%1”, with its service schedule</source>
        <translation>„%1“ mit Wartungsplan</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The data folder also holds copies of this vehicle's files that a sync service left beside them:

%1

Delete these copies too?</source>
        <translation>Der Datenordner enthält auch Kopien der Dateien dieses Fahrzeugs, die ein Synchronisierungsdienst daneben abgelegt hat:

%1

Diese Kopien ebenfalls löschen?</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Remove this line from carinfo.dat? The files it names are left as they are.</source>
        <translation>Diese Zeile aus carinfo.dat entfernen? Die Dateien, die sie nennt, bleiben unverändert.</translation>
    </message>
    <message>
        <location line="-153" />
        <source>Error: No item selected</source>
        <translation>Fehler: Kein Eintrag ausgewählt</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Fatal Error: Could not find or open file srcfile.txt in the TVNDATA directory.</source>
        <translation>Schwerer Fehler: Die Datei srcfile.txt im Ordner TVNDATA wurde nicht gefunden oder konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This line of carinfo.dat cannot be used, so it is not opened. Delete Vehicle removes the line alone and leaves the files it names as they are.</source>
        <translation>Diese Zeile von carinfo.dat kann nicht verwendet werden und wird daher nicht geöffnet. „Fahrzeug löschen“ entfernt nur diese Zeile und lässt die Dateien, die sie nennt, unverändert.</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Error: You can't delete that!</source>
        <translation>Fehler: Das können Sie nicht löschen!</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Error: No item selected to delete</source>
        <translation>Fehler: Kein Eintrag zum Löschen ausgewählt</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Are you SURE you want to delete the selected vehicle?</source>
        <translation>Sind Sie SICHER, dass Sie das ausgewählte Fahrzeug löschen möchten?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Are you REALLY SURE you want to delete the selected vehicle in the 'Select Vehicle' section?</source>
        <translation>Möchten Sie das im Bereich 'Fahrzeug auswählen' ausgewählte Fahrzeug WIRKLICH löschen?</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Error: The vehicle was deleted, but not all of its files.</source>
        <translation>Fehler: Das Fahrzeug wurde gelöscht, aber nicht alle seine Dateien.</translation>
    </message>
</context>
<context>
    <name>ServiceChange</name>
    <message>
        <location filename="../src/core/status/servicechange.cpp" line="-18" />
        <source>the schedule of %1</source>
        <translation>Wartungsplan von %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the setup of %1</source>
        <translation>Einrichtung von %1</translation>
    </message>
</context>
<context>
    <name>ServiceDialog</name>
    <message>
        <location filename="../src/gui/status/servicedialog.cpp" line="+47" />
        <location line="+6" />
        <source>Service Update</source>
        <translation>Wartung eintragen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service :</source>
        <translation>Wartung:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Date/Mileage due:</source>
        <translation>Fällig (Datum/Tachostand):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Date/Odometer due:</source>
        <translation>Fällig (Datum/Tachostand):</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Service performed at:</source>
        <translation>Wartung durchgeführt:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mileage:</source>
        <translation>Tachostand:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer:</source>
        <translation>Tachostand:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost (%1):</source>
        <translation>Kosten (%1):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Optional: what the service cost</source>
        <translation>Optional: Kosten der Wartung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wait until due by mileage</source>
        <translation>Warten bis fällig nach Tachostand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wait until due by odometer reading</source>
        <translation>Warten bis fällig nach Tachostand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wait until due by date</source>
        <translation>Warten bis fällig nach Datum</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ignore/Reset to next due date/mileage</source>
        <translation>Überspringen/Zurücksetzen auf die nächste Fälligkeit (Datum/Tachostand)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ignore/Reset to next due date/odometer reading</source>
        <translation>Überspringen/Zurücksetzen auf die nächste Fälligkeit (Datum/Tachostand)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <location line="+71" />
        <source>Miles</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Meilen</numerusform>
            <numerusform>Meilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Kilometres</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Kilometer</numerusform>
            <numerusform>Kilometer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>Month(s)</source>
        <comment>after the interval</comment>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+61" />
        <source>The service</source>
        <translation>Die Wartung</translation>
    </message>
</context>
<context>
    <name>SetupPhases</name>
    <message>
        <location filename="../src/core/setup/phases.cpp" line="+122" />
        <source>Invalid Input. No commas, periods, or non-numeric data allowed.</source>
        <translation>Ungültige Eingabe. Keine Kommas, Punkte oder anderen Zeichen als Ziffern erlaubt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid month increment. Cannot be zero.</source>
        <translation>Ungültiges Monatsintervall. Es darf nicht null sein.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invalid mileage increment. Too Small. The smallest interval is %1 miles.</source>
        <translation>Ungültiges Intervall. Zu klein. Das kleinste Intervall beträgt %1 Meilen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid odometer reading increment. Too Small. The smallest interval is %1 km.</source>
        <translation>Ungültiges Intervall. Zu klein. Das kleinste Intervall beträgt %1 km.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid mileage. Cannot be greater than current mileage.</source>
        <translation>Ungültiger Tachostand. Er darf nicht größer als der aktuelle Tachostand sein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid odometer reading. Cannot be greater than current odometer reading.</source>
        <translation>Ungültiger Tachostand. Er darf nicht größer als der aktuelle Tachostand sein.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid entry. Service item description is too short.</source>
        <translation>Ungültige Eingabe. Die Beschreibung des Wartungspunkts ist zu kurz.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid entry. Service item description cannot contain a double quote (").</source>
        <translation>Ungültige Eingabe. Die Beschreibung des Wartungspunkts darf kein doppeltes Anführungszeichen (") enthalten.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invalid Month/Year combination. Can't be greater than current date or less than 1900</source>
        <translation>Ungültige Kombination aus Monat und Jahr. Sie darf nicht nach dem heutigen Datum und nicht vor 1900 liegen</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <location filename="../src/gui/setup/setupscreen.cpp" line="+64" />
        <source>Example: the default setting for "Change oil and replace filter" is every 6 months or %1 miles; last serviced at %2 miles</source>
        <translation>Beispiel: Die Voreinstellung für „Ölwechsel mit Ölfilter“ ist alle 6 Monate oder %1 Meilen; zuletzt gewartet bei %2 Meilen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Example: the default setting for "Change oil and replace filter" is every 6 months or %1 km; last serviced at %2 km</source>
        <translation>Beispiel: Die Voreinstellung für „Ölwechsel mit Ölfilter“ ist alle 6 Monate oder %1 km; zuletzt gewartet bei %2 km</translation>
    </message>
    <message>
        <location line="+4" />
        <source>To select or deselect service items, click the check box on the left of the service item. If an item is selected, you may enter a new value in the text box. Press the TAB key or click the mouse to move forward to the next text box. Note that both month and mileage increments are required. Do not use commas or decimal points. </source>
        <translation>Um Wartungspunkte aus- oder abzuwählen, klicken Sie auf das Kontrollkästchen links neben dem Wartungspunkt. Ist ein Punkt ausgewählt, können Sie einen neuen Wert in das Textfeld eingeben. Mit der TAB-Taste oder einem Mausklick gelangen Sie zum nächsten Textfeld. Beachten Sie, dass sowohl das Monats- als auch das Tachostand-Intervall erforderlich sind. Verwenden Sie keine Kommas oder Dezimalpunkte. </translation>
    </message>
    <message>
        <location line="+6" />
        <source>To select or deselect service items, click the check box on the left of the service item. If an item is selected, you may enter a new value in the text box. Press the TAB key or click the mouse to move forward to the next text box. Note that both month and odometer reading increments are required. Do not use commas or decimal points. </source>
        <translation>Um Wartungspunkte aus- oder abzuwählen, klicken Sie auf das Kontrollkästchen links neben dem Wartungspunkt. Ist ein Punkt ausgewählt, können Sie einen neuen Wert in das Textfeld eingeben. Mit der TAB-Taste oder einem Mausklick gelangen Sie zum nächsten Textfeld. Beachten Sie, dass sowohl das Monats- als auch das Tachostand-Intervall erforderlich sind. Verwenden Sie keine Kommas oder Dezimalpunkte. </translation>
    </message>
    <message>
        <location line="+13" />
        <source>Phase 1 -- Routine Maintenance Setup</source>
        <translation>Phase I -- Einrichtung: regelmäßige Wartung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue Phase I Setup &gt;&gt;</source>
        <translation>&gt;&gt; Weiter mit Phase I &gt;&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Phase 1 -- Routine Inspection Setup</source>
        <translation>Phase I -- Einrichtung: regelmäßige Prüfungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue with Phase II Setup &gt;&gt;</source>
        <translation>&gt;&gt; Weiter mit Phase II &gt;&gt;</translation>
    </message>
    <message>
        <location line="+2" />
        <source>- OR -</source>
        <translation>- ODER -</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Inspect or replace front and rear brakes; Inspect all braking components</source>
        <translation>Bremsen vorn und hinten prüfen oder erneuern; gesamte Bremsanlage prüfen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Phase II -- Other Maintenance Items Setup</source>
        <translation>Phase II -- Einrichtung: weitere Wartungspunkte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue to Phase II Setup  &gt;&gt;</source>
        <translation>&gt;&gt; Weiter zu Phase III &gt;&gt;</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Phase III -- Fluid level checks setup</source>
        <translation>Phase III -- Einrichtung: Füllstandskontrollen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Continue to Phase IV Setup &gt;&gt;</source>
        <translation>&gt;&gt; Weiter zu Phase IV &gt;&gt;</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Check wiper/washer fluid level every</source>
        <translation>Füllstand Scheibenwaschwasser prüfen alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check power steering fluid level every</source>
        <translation>Füllstand Servoöl prüfen alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check oil level every</source>
        <translation>Ölstand prüfen alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check antifreeze/coolant level every</source>
        <translation>Füllstand Kühlmittel/Frostschutz prüfen alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check transmission/differential fluid level every</source>
        <translation>Füllstand Getriebe-/Differentialöl prüfen alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check brake/clutch fluid level every</source>
        <translation>Füllstand Brems-/Kupplungsflüssigkeit prüfen alle</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phase IV -- Non Routine Maintenance Setup</source>
        <translation>Phase IV -- Einrichtung: seltene Wartungsarbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&gt;&gt; Finish Setup &gt;&gt;</source>
        <translation>&gt;&gt; Einrichtung abschließen &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Inspect or replace spark plug wires after every</source>
        <translation>Zündkabel prüfen oder erneuern nach jeweils</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect or replace distributor cap and rotor after every</source>
        <translation>Verteilerkappe und Verteilerfinger prüfen oder erneuern nach jeweils</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inspect emission system; replace PCV valve if necessary every</source>
        <translation>Abgasreinigung prüfen; PCV-Ventil bei Bedarf erneuern alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace oxygen sensor after every </source>
        <translation>Lambdasonde erneuern nach jeweils </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace transmission fluid and filter every </source>
        <translation>Getriebeöl und Getriebefilter wechseln alle </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Replace thermostat every</source>
        <translation>Thermostat erneuern alle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clean and repack front and/or rear wheel bearings every </source>
        <translation>Radlager vorn und/oder hinten reinigen und neu fetten alle </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check/replace drivebelts and hoses every</source>
        <translation>Keilriemen und Schläuche prüfen/erneuern alle</translation>
    </message>
    <message>
        <location line="+57" />
        <source>TVN - Setup</source>
        <translation>TVN - Einrichtung</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Units of this vehicle:</source>
        <translation>Einheiten dieses Fahrzeugs:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Units of this vehicle</source>
        <translation>Einheiten dieses Fahrzeugs</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Get advice on these items...</source>
        <translation>Rat zu diesen Punkten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Leave the setup of this vehicle? It stays on the list with its estimated schedule; Modify Setup changes it later.</source>
        <translation>Die Einrichtung dieses Fahrzeugs verlassen? Es bleibt mit seinem geschätzten Wartungsplan in der Liste; mit 'Einrichtung ändern' können Sie diesen später anpassen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Leave Modify Setup? The other changes made on these screens are dropped; the change of units stays, as it was stored when you confirmed it.</source>
        <translation>'Einrichtung ändern' verlassen? Die übrigen auf diesen Bildschirmen vorgenommenen Änderungen werden verworfen; die Umstellung der Einheiten bleibt, da sie bei Ihrer Bestätigung gespeichert wurde.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave Modify Setup? The changes made on these screens are dropped.</source>
        <translation>'Einrichtung ändern' verlassen? Die auf diesen Bildschirmen vorgenommenen Änderungen werden verworfen.</translation>
    </message>
    <message>
        <location line="+70" />
        <source>SERVICE ITEM</source>
        <translation>WARTUNGSPUNKT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Increment (Months)</source>
        <translation>Intervall (Monate)</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+140" />
        <source>Increment (Miles)</source>
        <translation>Intervall (Meilen)</translation>
    </message>
    <message>
        <location line="-138" />
        <location line="+140" />
        <source>Last Serviced (Mileage)</source>
        <translation>Zuletzt gewartet (Tachostand)</translation>
    </message>
    <message>
        <location line="-138" />
        <source>Date Last Serviced (mm/yyyy)</source>
        <translation>Zuletzt gewartet (MM.JJJJ)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your own service item</source>
        <translation>Eigener Wartungspunkt</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1, description</source>
        <translation>%1, Beschreibung</translation>
    </message>
    <message>
        <location line="+47" />
        <source>You must go through all of the setup screens to save your modifications.</source>
        <translation>Sie müssen alle Einrichtungsbildschirme durchlaufen, damit Ihre Änderungen gespeichert werden.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>Increment (km)</source>
        <translation>Intervall (km)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Last Serviced (Odometer)</source>
        <translation>Zuletzt gewartet (Tachostand)</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1, interval in months</source>
        <translation>%1, Intervall in Monaten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, interval in miles</source>
        <translation>%1, Intervall in Meilen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1, interval in kilometres</source>
        <translation>%1, Intervall in Kilometern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, mileage when last serviced</source>
        <translation>%1, Tachostand bei der letzten Wartung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1, odometer reading when last serviced</source>
        <translation>%1, Tachostand bei der letzten Wartung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1, month when last serviced</source>
        <translation>%1, Monat der letzten Wartung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, year when last serviced</source>
        <translation>%1, Jahr der letzten Wartung</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Show the fuel economy of this vehicle as %1 from now on?</source>
        <translation>Den Verbrauch dieses Fahrzeugs ab jetzt in %1 anzeigen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change this vehicle to %1? Every odometer reading, interval and fuel-up stored for it is converted now, and boxes you changed on this screen show the stored values again.</source>
        <translation>Dieses Fahrzeug auf %1 umstellen? Alle dafür gespeicherten Tachostände, Intervalle und Tankvorgänge werden jetzt umgerechnet, und Felder, die Sie auf diesem Bildschirm geändert haben, zeigen wieder die gespeicherten Werte.</translation>
    </message>
    <message>
        <location filename="../src/gui/setup/setupscreen.h" line="+56" />
        <source>-OR-</source>
        <translation>-ODER-</translation>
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
        <translation>Damit Ihr Auto ewig läuft! (fast)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/gui/app/startup.cpp" line="+26" />
        <source>an unknown date</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These data files are marked as in use by Torvane on the computer "%1" since %2.

If Torvane is not running there now (the mark may have come along with the files), you can take them over. If it is running there, two copies would overwrite each other's entries.

Take over the data files?</source>
        <translation>Diese Datendateien sind als von Torvane auf dem Computer „%1“ belegt markiert (seit: %2).

Wenn Torvane dort gerade nicht läuft (die Markierung kann mit den Dateien mitgekommen sein), können Sie sie übernehmen. Wenn es dort läuft, würden sich zwei Programmkopien gegenseitig die Einträge überschreiben.

Datendateien übernehmen?</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Torvane is already running with these data files. Please use the Torvane window that is already open.</source>
        <translation>Torvane läuft bereits mit diesen Datendateien. Bitte verwenden Sie das bereits geöffnete Torvane-Fenster.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Torvane cannot start: it cannot keep a second copy of itself from using these data files at the same time.
%1</source>
        <translation>Torvane kann nicht starten: Es kann nicht verhindern, dass eine zweite Programmkopie gleichzeitig diese Datendateien verwendet.
%1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/gui/widgets/controls.cpp" line="+415" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>UnitChange</name>
    <message>
        <location filename="../src/core/setup/unitchange.cpp" line="-225" />
        <source>%1 (the prices and partial fill-ups it holds would not follow the new units; restore it from a backup first)</source>
        <translation>%1 (die darin enthaltenen Preise und Teilbetankungen würden nicht in die neuen Einheiten umgerechnet; stellen Sie es zuerst aus einer Datensicherung wieder her)</translation>
    </message>
    <message>
        <location line="+41" />
        <source>%1: %2 %3 -&gt; %4 %5</source>
        <translation>%1: %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <location line="+10" />
        <source>

These service intervals become round numbers in the new units:
</source>
        <translation>

Diese Wartungsintervalle werden in den neuen Einheiten gerundet:
</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a reading is too large for the new units</source>
        <translation>ein Tachostand ist für die neuen Einheiten zu groß</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+30" />
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="-20" />
        <source>the vehicle is not registered</source>
        <translation>das Fahrzeug ist nicht eingerichtet</translation>
    </message>
    <message>
        <location line="+146" />
        <source>Error. The units could not be changed, and nothing was changed: %1</source>
        <translation>Fehler. Die Einheiten konnten nicht umgestellt werden; es wurde nichts geändert: %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../src/core/store/units.cpp" line="+207" />
        <source>Miles, imperial gallons (MPG)</source>
        <translation>Meilen, imperiale Gallonen (MPG)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Kilometres, litres (L/100 km)</source>
        <translation>Kilometer, Liter (L/100 km)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kilometres, litres (km/L)</source>
        <translation>Kilometer, Liter (km/L)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Miles, US gallons (MPG)</source>
        <translation>Meilen, US-Gallonen (MPG)</translation>
    </message>
    <message>
        <location line="+53" />
        <source>unknown units "%1", "%2"</source>
        <translation>unbekannte Einheiten „%1“, „%2“</translation>
    </message>
    <message>
        <location line="+89" />
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>miles</source>
        <translation>Meilen</translation>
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
        <translation>Ungültige Eingabe -- Keine Kommas, Punkte oder anderen Zeichen als Ziffern erlaubt.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invalid Input -- Please enter the service mileage.</source>
        <translation>Ungültige Eingabe -- Bitte geben Sie den Tachostand der Wartung ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid Input -- Please enter the service odometer reading.</source>
        <translation>Ungültige Eingabe -- Bitte geben Sie den Tachostand der Wartung ein.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid Input -- The service mileage is too large.</source>
        <translation>Ungültige Eingabe -- Der Tachostand der Wartung ist zu groß.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invalid Input -- The service odometer reading is too large.</source>
        <translation>Ungültige Eingabe -- Der Tachostand der Wartung ist zu groß.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Invalid Input -- The service date is not a valid date. Use mm-dd-yy format.</source>
        <translation>Ungültige Eingabe -- Das Wartungsdatum ist kein gültiges Datum. Verwenden Sie das Format MM-TT-JJ.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>You entered a mileage greater than your current mileage. Is this correct?</source>
        <translation>Sie haben einen Tachostand eingegeben, der größer als Ihr aktueller Tachostand ist. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading greater than your current odometer reading. Is this correct?</source>
        <translation>Sie haben einen Tachostand eingegeben, der größer als Ihr aktueller Tachostand ist. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a mileage significantly less than the current mileage. Is this correct?</source>
        <translation>Sie haben einen Tachostand eingegeben, der deutlich kleiner als der aktuelle ist. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You entered an odometer reading significantly less than the current odometer reading. Is this correct?</source>
        <translation>Sie haben einen Tachostand eingegeben, der deutlich kleiner als der aktuelle ist. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You entered a date ahead of the current date. Is this correct?</source>
        <translation>Sie haben ein Datum nach dem heutigen eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You are entering a date that is over two months old. Is this correct?</source>
        <translation>Sie geben ein Datum ein, das mehr als zwei Monate zurückliegt. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Error. No periods, commas, or other non-numeric input allowed</source>
        <translation>Fehler. Punkte, Kommas oder andere Zeichen als Ziffern sind nicht erlaubt</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error. Please enter the new mileage.</source>
        <translation>Fehler. Bitte geben Sie den neuen Tachostand ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error. Please enter the new odometer reading.</source>
        <translation>Fehler. Bitte geben Sie den neuen Tachostand ein.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>You entered an update mileage less than your current mileage. This could confuse your maintenance settings.  Do you still want to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als Ihr aktueller Tachostand ist. Das kann Ihre Wartungseinstellungen durcheinanderbringen. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>You entered an update odometer reading less than your current odometer reading. This could confuse your maintenance settings.  Do you still want to continue?</source>
        <translation>Sie haben einen Tachostand eingegeben, der kleiner als Ihr aktueller Tachostand ist. Das kann Ihre Wartungseinstellungen durcheinanderbringen. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The current mileage %1 is replaced by %2.</source>
        <translation>Der aktuelle Tachostand %1 wird durch %2 ersetzt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The current odometer reading %1 is replaced by %2.</source>
        <translation>Der aktuelle Tachostand %1 wird durch %2 ersetzt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>You entered a substantially higher mileage. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You entered a substantially higher odometer reading. Is this correct?</source>
        <translation>Sie haben einen deutlich höheren Tachostand eingegeben. Ist das richtig?</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <location filename="../src/core/store/vehiclefiles.cpp" line="+67" />
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" names a folder, not a file</source>
        <translation>„%1“ bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a path, not a plain file name</source>
        <translation>„%1“ ist ein Pfad, kein einfacher Dateiname</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file name "%1" holds a control character</source>
        <translation>der Dateiname „%1“ enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the file name "%1" is not readable text</source>
        <translation>der Dateiname „%1“ ist kein lesbarer Text</translation>
    </message>
    <message>
        <location line="+14" />
        <source>the file name "%1" is longer than %2 characters</source>
        <translation>der Dateiname „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>"%1" is the name of one of Torvane's own files</source>
        <translation>„%1“ ist der Name einer der eigenen Dateien von Torvane</translation>
    </message>
    <message>
        <location filename="../src/core/store/registry.cpp" line="-217" />
        <location filename="../src/core/store/vehiclefiles.cpp" line="+6" />
        <source>the vehicle's file name is refused: %1</source>
        <translation>der Dateiname des Fahrzeugs wird abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/procedures.cpp" line="+12" />
        <source>Fatal file system error. The file you tried to access is corrupt or missing. You may have exited the program improperly. Please restore from backup, or delete this vehicle and set it up again.</source>
        <translation>Schwerer Dateisystemfehler. Die Datei, auf die zugegriffen werden sollte, ist beschädigt oder fehlt. Möglicherweise wurde das Programm nicht ordnungsgemäß beendet. Bitte stellen Sie eine Datensicherung wieder her, oder löschen Sie dieses Fahrzeug und richten Sie es neu ein.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Fatal Error. Could not write to vehicle information file.</source>
        <translation>Schwerer Fehler. Die Fahrzeugdatei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>VehicleSession</name>
    <message>
        <location filename="../src/core/status/vehiclesession.cpp" line="+35" />
        <source>no vehicle "%1"</source>
        <translation>kein Fahrzeug „%1“</translation>
    </message>
    <message>
        <location line="+9" />
        <source>mileage "%1" is not a number</source>
        <translation>Tachostand „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+31" />
        <source>a due mileage is beyond the largest number Torvane keeps</source>
        <translation>ein fälliger Tachostand liegt über der größten Zahl, die Torvane speichert</translation>
    </message>
</context>
<context>
    <name>VehicleWindow</name>
    <message>
        <location filename="../src/gui/status/vehiclewindow.cpp" line="+49" />
        <source>Fatal Error: Needed files are probably missing. You may need to restore from a backup.</source>
        <translation>Schwerer Fehler: Benötigte Dateien fehlen vermutlich. Möglicherweise müssen Sie eine Datensicherung wiederherstellen.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Error. No item selected. Please click on an item first.</source>
        <translation>Fehler. Kein Punkt ausgewählt. Bitte klicken Sie zuerst auf einen Wartungspunkt.</translation>
    </message>
    <message>
        <location line="+61" />
        <source>last service estimated at setup</source>
        <translation>letzte Wartung bei der Einrichtung geschätzt</translation>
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
        <translation>%1: %2</translation>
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
        <translation>Eintragen</translation>
    </message>
    <message>
        <location line="-62" />
        <source>Add entry to maintenance log</source>
        <translation>Eintrag ins Wartungsheft</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Maintenance Log</source>
        <translation>Wartungsheft anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>View/Print Costs</source>
        <translation>Kosten anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Modify Setup</source>
        <translation>Einrichtung ändern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export the schedule with its due values as a CSV file</source>
        <translation>Wartungsplan mit den Fälligkeiten als CSV-Datei exportieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calendar...</source>
        <translation>Kalender...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write the due dates as a file for your calendar</source>
        <translation>Die Fälligkeiten als Datei für Ihren Kalender schreiben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HELP!</source>
        <translation>HILFE!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Service Notice</source>
        <translation>Wartungshinweis</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service status picture</source>
        <translation>Bild zum Wartungsstatus</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Due by Date:</source>
        <translation>Fällig nach Datum:</translation>
    </message>
    <message>
        <location line="+30" />
        <source>To update: double-click item, or select item and press:</source>
        <translation>Zum Eintragen: Punkt doppelklicken oder Punkt auswählen und klicken auf:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Vehicle Service Information</source>
        <translation>Wartungsinformationen zum Fahrzeug</translation>
    </message>
    <message>
        <location line="+121" />
        <source>cannot be read as a picture</source>
        <translation>kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Readings left out of the estimate:
%1</source>
        <translation>Nicht in die Schätzung einbezogene Tachostände:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Mileage last updated on:</source>
        <translation>Tachostand zuletzt aktualisiert am:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Odometer last updated on:</source>
        <translation>Tachostand zuletzt aktualisiert am:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Current Mileage</source>
        <translation>Aktueller Tachostand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Odometer</source>
        <translation>Aktueller Tachostand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gas Mileage</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Current Gas Mileage:</source>
        <translation>Aktueller Verbrauch:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Current Economy:</source>
        <translation>Aktueller Verbrauch:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Current Fuel Use:</source>
        <translation>Aktueller Verbrauch:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average Gas Mileage:</source>
        <translation>Durchschnittsverbrauch:</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Average Economy:</source>
        <translation>Durchschnittsverbrauch:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average Fuel Use:</source>
        <translation>Durchschnittsverbrauch:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Gas Mileage is:</source>
        <translation>Verbrauchswert ist:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Economy is:</source>
        <translation>Verbrauchswert ist:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fuel Use is:</source>
        <translation>Verbrauch ist:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Gas Usage</source>
        <translation>Tankvorgang eintragen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Fuel Usage</source>
        <translation>Tankvorgang eintragen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>View/Print Gas Log</source>
        <translation>Tankbuch anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+0" />
        <source>View/Print Fuel Log</source>
        <translation>Tankbuch anzeigen/drucken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due by Mileage:</source>
        <translation>Fällig nach Tachostand:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Due by Odometer:</source>
        <translation>Fällig nach Tachostand:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service Due By Mileage</source>
        <translation>Wartung fällig nach Tachostand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Service Due By Odometer</source>
        <translation>Wartung fällig nach Tachostand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service Due By Date</source>
        <translation>Wartung fällig nach Datum</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Update the item picked in %1</source>
        <translation>Wartung für den ausgewählten Punkt in „%1“ eintragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update the current mileage</source>
        <translation>Aktuellen Tachostand eintragen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update the odometer reading</source>
        <translation>Aktuellen Tachostand eintragen</translation>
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
        <translation>Fälligkeiten für Ihren Kalender schreiben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 due dates.ics</source>
        <translation>%1 Fälligkeiten.ics</translation>
    </message>
    <message>
        <location line="+1" />
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Error: The calendar could not be written. Nothing was written.
%1</source>
        <translation>Fehler: Der Kalender konnte nicht geschrieben werden. Es wurde nichts geschrieben.
%1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The due dates were written to %1. Import the file into your calendar; importing it again later moves the events instead of adding them twice.</source>
        <translation>Die Fälligkeiten wurden in %1 geschrieben. Importieren Sie die Datei in Ihren Kalender; ein späterer erneuter Import verschiebt die Termine, statt sie doppelt anzulegen.</translation>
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
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <source>fuel log</source>
        <translation>Tankbuch</translation>
    </message>
    <message>
        <location line="-6" />
        <location line="+7" />
        <source>maintenance log</source>
        <translation>Wartungsheft</translation>
    </message>
    <message>
        <location line="+1" />
        <source>table of costs</source>
        <translation>Kostenverzeichnis</translation>
    </message>
    <message>
        <location line="+3" />
        <source>schedule</source>
        <translation>Wartungsplan</translation>
    </message>
    <message>
        <location line="+8" />
        <source>1 fuel-up</source>
        <translation>1 Tankvorgang</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n fuel-ups</source>
        <translation>
            <numerusform>%n Tankvorgänge</numerusform>
            <numerusform>%n Tankvorgänge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n entries</source>
        <translation>
            <numerusform>%n Einträge</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeilen</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+27" />
        <source>Error: The %1 could not be exported. %2</source>
        <translation>Fehler: Das %1 konnte nicht exportiert werden. %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Export the %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error: The %1 could not be exported. Nothing was written.
%2</source>
        <translation>Fehler: Das %1 konnte nicht exportiert werden. Es wurde nichts geschrieben.
%2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The %1 was exported to %2</source>
        <translation>Das %1 wurde nach %2 exportiert</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Take back the last import: remove the %1 it added to the %2?</source>
        <translation>Den letzten Import rückgängig machen und die hinzugefügten Einträge (%1) wieder aus dem %2 entfernen?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error: The import was not taken back. %1</source>
        <translation>Fehler: Der Import wurde nicht rückgängig gemacht. %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The last import was taken back: the %1 is as it was before it.</source>
        <translation>Der letzte Import wurde rückgängig gemacht: Das %1 ist wieder wie vorher.</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+26" />
        <source>Import into the %1</source>
        <translation>In das %1 importieren</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Error: Nothing can be imported. %1</source>
        <translation>Fehler: Es kann nichts importiert werden. %1</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Import “%1” into the %2</source>
        <translation>„%1“ in das %2 importieren</translation>
    </message>
    <message>
        <location line="+11" />
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: %2</source>
        <comment>a column's number, then its heading</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+170" />
        <source>(choose)</source>
        <translation>(auswählen)</translation>
    </message>
    <message>
        <location line="-169" />
        <source>Day first (31.12.2026)</source>
        <translation>Tag zuerst (31.12.2026)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Month first (12/31/2026)</source>
        <translation>Monat zuerst (12/31/2026)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Dates:</source>
        <translation>Datumsangaben:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rows of:</source>
        <translation>Zeilen von:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the price per US gallon</source>
        <translation>Preis pro US-Gallone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>the price per imperial gallon</source>
        <translation>Preis pro imp. Gallone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the price per litre</source>
        <translation>Preis pro Liter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the total paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;LINE|&lt;DATE        |&lt;MILEAGE  |&lt;GALLONS|&lt;MPG   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM       |&lt;TACHOSTAND|&lt;GALLONEN|&lt;MPG   |&lt;TANK|&lt;PREIS|&lt;GESAMT</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;MILEAGE  |&lt;IMP GAL|&lt;MPG (imp.)   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM       |&lt;TACHOSTAND|&lt;IMP. GAL|&lt;MPG (imp.)   |&lt;TANK|&lt;PREIS|&lt;GESAMT</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;ODOMETER  |&lt;LITRES|&lt;L/100 km   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM       |&lt;TACHOSTAND|&lt;LITER|&lt;L/100 km   |&lt;TANK|&lt;PREIS|&lt;GESAMT</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE        |&lt;ODOMETER  |&lt;LITRES|&lt;km/L   |&lt;TANK|&lt;PRICE|&lt;TOTAL</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM       |&lt;TACHOSTAND|&lt;LITER|&lt;km/L   |&lt;TANK|&lt;PREIS|&lt;GESAMT</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&lt;LINE|&lt;DATE         |&lt;MILEAGE      |&lt;DESCRIPTION|&lt;COST</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM        |&lt;TACHOSTAND   |&lt;BESCHREIBUNG|&lt;KOSTEN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;LINE|&lt;DATE         |&lt;ODOMETER      |&lt;DESCRIPTION|&lt;COST</source>
        <extracomment>Column headings: keep the "|" and "&lt;" marks.</extracomment>
        <translation>&lt;ZEILE|&lt;DATUM        |&lt;TACHOSTAND    |&lt;BESCHREIBUNG|&lt;KOSTEN</translation>
    </message>
    <message>
        <location line="+9" />
        <source>&lt;LINE|&lt;REASON</source>
        <translation>&lt;ZEILE|&lt;GRUND</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Rows to add:</source>
        <translation>Hinzuzufügende Zeilen:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rows to check, which the fuel-up dialog would ask about (added while ticked):</source>
        <translation>Zu prüfende Zeilen, bei denen der Tankdialog nachfragen würde (werden hinzugefügt, solange angehakt):</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rows refused:</source>
        <translation>Abgelehnte Zeilen:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notes:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Column for date:</source>
        <translation>Spalte für Datum:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column for odometer:</source>
        <translation>Spalte für Tachostand:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Column for gallons:</source>
        <translation>Spalte für Gallonen:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Column for imperial gallons:</source>
        <translation>Spalte für imp. Gallonen:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Column for litres:</source>
        <translation>Spalte für Liter:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Column for description:</source>
        <translation>Spalte für Beschreibung:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 to add, %2 refused.</source>
        <translation>%1 hinzuzufügen, %2 abgelehnt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source> %1 to check.</source>
        <translation> %1 zu prüfen.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The tank was full at the log's start, %1 on %2</source>
        <translation>Der Tank war zu Beginn des Tankbuchs voll (Tachostand %1 am %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Column “%1” holds:</source>
        <translation>Spalte „%1“ enthält:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>full, one missed before</source>
        <translation>Voll, vorheriger fehlt</translation>
    </message>
    <message>
        <location line="+0" />
        <source>partial, one missed before</source>
        <translation>Teil, vorheriger fehlt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <location line="+0" />
        <source>partial</source>
        <translation>Teil</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>... and %n more rows refused</source>
        <translation>
            <numerusform>... und %n weitere abgelehnte Zeilen</numerusform>
            <numerusform>... und %n weitere abgelehnte Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23" />
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Error: Nothing was imported. %1</source>
        <translation>Fehler: Es wurde nichts importiert. %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 added to the %2.</source>
        <translation>%1 zum %2 hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>ui::EntryDialog</name>
    <message>
        <location filename="../src/gui/widgets/entrydialog.cpp" line="+30" />
        <source>Pick the date from a calendar</source>
        <translation>Datum im Kalender auswählen</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Error. That day is not in the calendar. Type the date as %1.</source>
        <translation>Fehler. Diesen Tag gibt es im Kalender nicht. Geben Sie das Datum als %1 ein.</translation>
    </message>
</context>
<context>
    <name>ui::LogViewer</name>
    <message>
        <location filename="../src/gui/widgets/logviewer.cpp" line="+69" />
        <source>Show only rows with:</source>
        <translation>Nur Zeilen mit:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A word, a figure or a date of the rows to show</source>
        <translation>Ein Wort, eine Zahl oder ein Datum der anzuzeigenden Zeilen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Undo Import</source>
        <translation>Import rückgängig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return to Main Screen</source>
        <translation>Zurück zum Hauptbildschirm</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Error: No item selected to delete</source>
        <translation>Fehler: Kein Eintrag zum Löschen ausgewählt</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The entry of %1, odometer reading %2</source>
        <translation>Der Eintrag vom %1, Tachostand %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Are you sure you want to delete the selected entry?</source>
        <translation>Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Make sure printer is ready to print, then press OK</source>
        <translation>Vergewissern Sie sich, dass der Drucker bereit ist, und klicken Sie dann auf OK</translation>
    </message>
</context>
</TS>
